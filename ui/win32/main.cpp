// quivo: configures and tests a Tremolux seismic-intensity alarm unit.
#include <windows.h>

#include "ui/win32/quivo_app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    quivo::ui::CQuivoApp app;
    return app.InitInstance();
}
