// CQuivoApp: the application, which runs the main dialog until it ends.
#include "ui/win32/quivo_app.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "panel/command_line.h"
#include "sim/demo_unit.h"
#include "platform/process/program_environment.h"
#include "ui/win32/program_text.h"
#include "ui/win32/quivo_dlg.h"
#include "sim/simulated_unit.h"

namespace quivo::ui {

int CQuivoApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    const panel::LaunchOptions options = panel::ParseLaunchOptions(platform::ProgramArguments(0, nullptr));
    if (!options.error.empty()) {
        ShowProgramText("quivo: " + options.error + "\n" + panel::LaunchUsage(), TextStream::Error);
        return 2;
    }
    if (options.help) {
        ShowProgramText(panel::LaunchUsage(), TextStream::Output);
        return 0;
    }
    if (options.version) {
        ShowProgramText(panel::VersionLine(), TextStream::Output);
        return 0;
    }

    // The unit outlives the dialog, so the dialog's port is closed before the unit stops.
    std::optional<sim::SimulatedUnit> unit;
    std::string pinnedPort = options.port;
    if (options.demo) {
        unit.emplace();
        // Settings unlike the dialog's start values, so that the first read visibly changes
        // the panel. The unit lives in memory only: every demo starts from this state.
        sim::ApplyDemoState(*unit);
        if (!unit->Start()) {
            ShowProgramText("quivo: the simulated unit could not start\n", TextStream::Error);
            return 1;
        }
        pinnedPort = unit->DevicePath();
    }

    CQuivoDlg dialog(pinnedPort);
    dialog.DoModal(nullptr);
    return 0;
}

}  // namespace quivo::ui
