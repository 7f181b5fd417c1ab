// CQuivoApp: the application, which runs the main dialog until it ends.
#include "ui/win32/quivo_app.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "panel/command_line.h"
#include "platform/process/program_environment.h"
#include "sim/demo_unit.h"
#include "ui/win32/program_text.h"
#include "ui/win32/quivo_dlg.h"

namespace quivo::ui {

int CQuivoApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    const panel::LaunchOptions options = panel::ParseLaunchOptions(platform::ProgramArguments(0, nullptr));
    if (!options.error.empty()) {
        ShowProgramText("quivo: " + options.error + "\n" + panel::LaunchUsage(panel::LaunchSystem::Windows),
                        TextStream::Error);
        return 2;
    }
    if (options.help) {
        ShowProgramText(panel::LaunchUsage(panel::LaunchSystem::Windows), TextStream::Output);
        return 0;
    }
    if (options.version) {
        ShowProgramText(panel::VersionLine(), TextStream::Output);
        return 0;
    }

    // The unit outlives the dialog, so the dialog's port is closed before the unit stops.
    std::unique_ptr<sim::SimulatedUnit> unit;
    if (options.demo && !(unit = sim::StartDemoUnit())) {
        ShowProgramText("quivo: the simulated unit could not start\n", TextStream::Error);
        return 1;
    }

    CQuivoDlg dialog(unit ? unit->DevicePath() : options.port, unit ? sim::kDemoPortDescription : "");
    dialog.DoModal(nullptr);
    return 0;
}

}  // namespace quivo::ui
