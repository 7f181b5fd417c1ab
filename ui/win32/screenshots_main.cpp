// quivo-screenshots READY-FILE: shows the real main dialog connected to the demo's simulated
// unit after a read (the unit's settings, maximum and history), for a picture of the screen
// taken from outside (scripts/screenshots, under Wine on an X server). Once the dialog is
// drawn it writes the dialog window's place on the screen ("x y width height") into
// READY-FILE and stays until that file is removed, or for at most a minute; then it opens the
// preview window "動作図" of the unit's settings under 本震と余震 and does the same for it.
// With --scrolled-to-end the dialog is shown scrolled to its end instead (on a screen too small
// for it), with --port-list with its port list dropped down; either ends after the one picture.
// Run it in a scratch folder: the read writes its working files into the current folder.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/process/program_environment.h"
#include "sim/demo_unit.h"
#include "sim/simulated_unit.h"
#include "ui/win32/preview_window.h"
#include "ui/win32/quivo_dlg.h"
#include "ui/win32/system_menu.h"

namespace {

// Answers the read's question with yes, unseen, so that only the dialog is on the screen.
class YesBoxes final : public quivo::panel::MessageBoxes {
public:
    quivo::panel::BoxAnswer Show(const std::string&, const std::string&, quivo::panel::BoxButtons buttons) override
    {
        return buttons == quivo::panel::BoxButtons::Ok ? quivo::panel::BoxAnswer::Ok : quivo::panel::BoxAnswer::Yes;
    }
};

class NoFiles final : public quivo::panel::FileChooser {
public:
    std::optional<std::string> Choose(const quivo::panel::FileDialogRequest&) override { return std::nullopt; }
};

void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Writes the window's place on the screen into `ready` and keeps the window drawn until the
// picture taker removes the file, or for at most a minute.
void ShowUntilTaken(HWND window, const std::filesystem::path& ready)
{
    RECT place{};
    GetWindowRect(window, &place);
    {
        std::ofstream(ready) << place.left << ' ' << place.top << ' ' << place.right - place.left << ' '
                             << place.bottom - place.top << '\n';
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::filesystem::exists(ready) && std::chrono::steady_clock::now() < end) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const auto arguments = quivo::platform::ProgramArguments(argc, argv);
    const bool scrolledToEnd = arguments.size() == 2 && arguments[1] == "--scrolled-to-end";
    const bool portList = arguments.size() == 2 && arguments[1] == "--port-list";
    if (arguments.empty() || arguments.size() > 2 || (arguments.size() == 2 && !scrolledToEnd && !portList)) {
        std::fputs("usage: quivo-screenshots READY-FILE [--scrolled-to-end | --port-list]\n", stderr);
        return 2;
    }
    const std::filesystem::path ready = std::filesystem::u8path(arguments[0]);

    const auto unit = quivo::sim::StartDemoUnit();
    if (!unit)
        return 1;
    quivo::ui::CQuivoDlg dialog(unit->DevicePath(), quivo::sim::kDemoPortDescription);
    if (!dialog.Create(nullptr))
        return 1;
    YesBoxes boxes;
    NoFiles files;
    dialog.SetDialogServices(boxes, files);
    // A dialog fitted to a small work area stays where the fit put it.
    if (scrolledToEnd)
        ShowWindow(dialog.GetSafeHwnd(), SW_SHOW);
    else
        SetWindowPos(dialog.GetSafeHwnd(), HWND_TOP, 16, 16, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SendMessageW(dialog.Control(quivo::panel::ControlId::DownloadButton), BM_CLICK, 0, 0);
    // The focus rectangle of the clicked button would stand in the picture.
    SetFocus(dialog.Control(quivo::panel::ControlId::PortList));
    RedrawWindow(dialog.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();

    if (scrolledToEnd) {
        SendMessageW(dialog.GetSafeHwnd(), WM_VSCROLL, SB_BOTTOM, 0);
        SendMessageW(dialog.GetSafeHwnd(), WM_HSCROLL, SB_BOTTOM, 0);
    }
    if (portList)
        SendMessageW(dialog.Control(quivo::panel::ControlId::PortList), CB_SHOWDROPDOWN, TRUE, 0);
    RedrawWindow(dialog.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    ShowUntilTaken(dialog.GetSafeHwnd(), ready);
    if (scrolledToEnd || portList)
        return 0;

    SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, quivo::ui::IDM_PREVIEW, 0);
    quivo::ui::CPreviewWindow& preview = quivo::ui::CPreviewWindow::Show(dialog.GetSafeHwnd(), dialog.Controls());
    SendMessageW(preview.Courses(), LB_SETCURSEL, 2, 0);
    preview.Refresh();
    SetWindowPos(preview.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(preview.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    ShowUntilTaken(preview.Window(), ready);
    return 0;
}
