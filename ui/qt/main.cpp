// quivo: configures and tests a Tremolux seismic-intensity alarm unit.
#include "ui/qt/quivo_app.h"

int main(int argc, char** argv)
{
    quivo::ui::CQuivoApp app(argc, argv);
    return app.InitInstance();
}
