// quivo-screenshots READY-FILE: shows the real main dialog connected to the demo's simulated
// unit after a read (the unit's settings, maximum and history), for a picture of the screen
// taken from outside (scripts/screenshots, under Wine on an X server). Once the dialog is
// drawn it writes the dialog window's place on the screen ("x y width height") into
// READY-FILE and stays until that file is removed, or for at most a minute; then it opens the
// preview window "動作図" of the unit's settings under 本震と余震 and does the same for it.
// With --scrolled-to-end the dialog is shown scrolled to its end instead (on a screen too small
// for it), with --port-list with its port list dropped down, with --quit-question with the
// question of 終了 over it, with --preview-record RECORD the preview window only, under the
// strong-motion record RECORD opened as a user opens it, with --job with a job started from
// 「作業を開始...」, A switched on and off, 「ツール」's items open below the menu bar and the checklist
// window beside the dialog (it starts a job in the user's state folder: run it in a prefix of
// its own), with --record-window the record window 「作業記録」 only, its newest record chosen;
// each ends after the one picture. The question is then answered
// by Enter as a hurried user would; the program fails if anything reached the unit after that, or the dialog ended
// (キャンセル is the default button). Run it in a scratch folder: the read writes its working files into the current
// folder.
#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>

#include "platform/process/program_environment.h"
#include "sim/demo_unit.h"
#include "sim/simulated_unit.h"
#include "ui/win32/dialog_message_boxes.h"
#include "ui/win32/preview_window.h"
#include "ui/win32/quivo_dlg.h"
#include "ui/win32/record_window.h"
#include "ui/win32/system_menu.h"

namespace {

// Answers the questions with yes and the notices with OK, unseen, so that only the dialog is
// on the screen; the next question is shown through the dialog's own boxes when `showNext`
// is set.
class PictureBoxes final : public quivo::operations::MessageBoxes {
public:
    explicit PictureBoxes(quivo::operations::MessageBoxes& real) : real_(real) {}

    quivo::operations::BoxAnswer Show(const std::string& text, const std::string& caption,
                                      quivo::operations::BoxButtons buttons) override
    {
        if (buttons == quivo::operations::BoxButtons::Ok)
            return quivo::operations::BoxAnswer::Ok;
        if (std::exchange(showNext, false))
            return real_.Show(text, caption, buttons);
        return quivo::operations::BoxAnswer::Yes;
    }

    bool showNext = false;

private:
    quivo::operations::MessageBoxes& real_;
};

class NoFiles final : public quivo::operations::FileChooser {
public:
    std::optional<std::string> Choose(const quivo::operations::FileDialogRequest&) override { return std::nullopt; }
};

void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Writes the window's place on the screen into `ready` and waits until the picture taker
// removes the file, or for at most a minute. On the window's own thread it keeps the window
// drawn meanwhile; on another, the window's thread is in a modal loop that does. The place
// takes in `alsoShown` too, windows that stand out of the window (a box, a menu).
void ShowUntilTaken(HWND window, const std::filesystem::path& ready, std::initializer_list<HWND> alsoShown = {})
{
    const bool ownThread = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    RECT place{};
    GetWindowRect(window, &place);
    for (HWND shown : alsoShown) {
        RECT other{};
        if (shown != nullptr && GetWindowRect(shown, &other))
            UnionRect(&place, &place, &other);
    }
    {
        std::ofstream(ready) << place.left << ' ' << place.top << ' ' << place.right - place.left << ' '
                             << place.bottom - place.top << '\n';
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::filesystem::exists(ready) && std::chrono::steady_clock::now() < end) {
        if (ownThread)
            Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The button that has the focus in a question box `owner` shows on `thread` (its default
// button once the box is up), or nothing after a minute.
HWND QuestionWithFocus(DWORD thread, HWND owner)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < end) {
        GUITHREADINFO focus{};
        focus.cbSize = sizeof focus;
        if (GetGUIThreadInfo(thread, &focus) && focus.hwndFocus != nullptr) {
            HWND box = GetParent(focus.hwndFocus);
            wchar_t name[16] = {};
            GetClassNameW(box, name, 16);
            if (box != owner && GetWindow(box, GW_OWNER) == owner && std::wstring(name) == L"#32770")
                return focus.hwndFocus;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

// 終了 clicked, its question left on the screen for the picture, then Enter pressed on it as
// a hurried user would. Any question after it is answered yes unseen, so that a wrong default
// would go on to a write the unit sees.
void QuitWithEnter(quivo::ui::CQuivoDlg& dialog, PictureBoxes& boxes, const std::filesystem::path& ready)
{
    boxes.showNext = true;
    const HWND owner = dialog.GetSafeHwnd();
    std::thread watcher([owner, thread = GetCurrentThreadId(), &ready] {
        const HWND button = QuestionWithFocus(thread, owner);
        if (button == nullptr)
            return;
        ShowUntilTaken(owner, ready, {GetParent(button)});
        PostMessageW(button, WM_KEYDOWN, VK_RETURN, 0);
        PostMessageW(button, WM_KEYUP, VK_RETURN, 0);
    });
    SendMessageW(dialog.Control(quivo::res::ControlId::QuitButton), BM_CLICK, 0, 0);
    watcher.join();
}

// The job's details as an installer types them.
class PictureJobForm final : public quivo::operations::JobDetailsDialog {
public:
    std::optional<quivo::operations::JobDetails> Ask() override
    {
        quivo::operations::JobDetails details;
        details.site = "中央ビル";
        details.place = "B1 防災センター";
        details.serial = "TX-20261217";
        details.technician = "山田";
        return details;
    }
};

// The menu the system shows while `thread` tracks one, or nothing after a minute.
HWND ShownMenu(DWORD thread)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < end) {
        HWND found = nullptr;
        EnumThreadWindows(
            thread,
            [](HWND window, LPARAM data) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (std::wstring(name) != L"#32768" || !IsWindowVisible(window))
                    return TRUE;
                *reinterpret_cast<HWND*>(data) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (found != nullptr)
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

// A job started from the menu, A switched on and off, then 「ツール」's items shown where the menu
// bar drops them, with the checklist beside the dialog, until the picture is taken.
void JobWithMenuOpen(quivo::ui::CQuivoDlg& dialog, const std::filesystem::path& ready)
{
    static PictureJobForm form;
    dialog.SetJobForm(form);
    const HWND window = dialog.GetSafeHwnd();
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(quivo::res::IDM_JOB_START, 0), 0);
    for (const auto button : {quivo::res::ControlId::ATestRunButton, quivo::res::ControlId::ATestStopButton})
        SendMessageW(dialog.Control(button), BM_CLICK, 0, 0);
    Pump();
    const HWND checklist = dialog.Checklist().Window();
    std::thread watcher([window, checklist, thread = GetCurrentThreadId(), &ready] {
        const HWND menu = ShownMenu(thread);
        if (menu == nullptr)
            return;
        ShowUntilTaken(window, ready, {checklist, menu});
        PostMessageW(window, WM_CANCELMODE, 0, 0);
    });
    const HMENU bar = GetMenu(window);
    RECT title{};
    GetMenuItemRect(window, bar, 0, &title);
    TrackPopupMenu(GetSubMenu(bar, 0), TPM_LEFTALIGN | TPM_TOPALIGN, title.left, title.bottom, 0, window, nullptr);
    watcher.join();
}

}  // namespace

int main(int argc, char** argv)
{
    const auto arguments = quivo::platform::ProgramArguments(argc, argv);
    const bool scrolledToEnd = arguments.size() == 2 && arguments[1] == "--scrolled-to-end";
    const bool portList = arguments.size() == 2 && arguments[1] == "--port-list";
    const bool quitQuestion = arguments.size() == 2 && arguments[1] == "--quit-question";
    const bool recordWindow = arguments.size() == 2 && arguments[1] == "--record-window";
    const bool previewRecord = arguments.size() == 3 && arguments[1] == "--preview-record";
    const bool job = arguments.size() == 2 && arguments[1] == "--job";
    if (arguments.empty() || (arguments.size() > 2 && !previewRecord) ||
        (arguments.size() == 2 && !scrolledToEnd && !portList && !quitQuestion && !job && !recordWindow)) {
        std::fputs(
            "usage: quivo-screenshots READY-FILE [--scrolled-to-end | --port-list | --quit-question | "
            "--preview-record RECORD | --job | --record-window]\n",
            stderr);
        return 2;
    }
    const std::filesystem::path ready = std::filesystem::u8path(arguments[0]);

    const auto unit = quivo::sim::StartDemoUnit();
    if (!unit)
        return 1;
    quivo::ui::CQuivoDlg dialog(unit->DevicePath(), quivo::sim::kDemoPortDescription);
    if (!dialog.Create(nullptr))
        return 1;
    quivo::ui::DialogMessageBoxes realBoxes(dialog);
    PictureBoxes boxes(realBoxes);
    NoFiles files;
    dialog.SetDialogServices(boxes, files);
    // A dialog fitted to a small work area stays where the fit put it.
    if (scrolledToEnd)
        ShowWindow(dialog.GetSafeHwnd(), SW_SHOW);
    else
        SetWindowPos(dialog.GetSafeHwnd(), HWND_TOP, 16, 16, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SendMessageW(dialog.Control(quivo::res::ControlId::DownloadButton), BM_CLICK, 0, 0);
    // The focus rectangle of the clicked button would stand in the picture.
    SetFocus(dialog.Control(quivo::res::ControlId::PortList));
    RedrawWindow(dialog.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();

    if (scrolledToEnd) {
        SendMessageW(dialog.GetSafeHwnd(), WM_VSCROLL, SB_BOTTOM, 0);
        SendMessageW(dialog.GetSafeHwnd(), WM_HSCROLL, SB_BOTTOM, 0);
    }
    if (portList)
        SendMessageW(dialog.Control(quivo::res::ControlId::PortList), CB_SHOWDROPDOWN, TRUE, 0);
    RedrawWindow(dialog.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    if (quitQuestion) {
        const std::string before = unit->ReceivedText();
        QuitWithEnter(dialog, boxes, ready);
        if (unit->ReceivedText() != before) {
            std::fputs("quivo-screenshots: Enter on the quit question sent something to the unit\n", stderr);
            return 1;
        }
        if (dialog.Ended()) {
            std::fputs("quivo-screenshots: Enter on the quit question ended the dialog\n", stderr);
            return 1;
        }
        return 0;
    }
    if (job) {
        JobWithMenuOpen(dialog, ready);
        return 0;
    }
    if (recordWindow) {
        SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, quivo::res::IDM_RECORD, 0);
        const quivo::ui::CRecordWindow& record = *quivo::ui::CRecordWindow::Of(dialog.GetSafeHwnd());
        ListView_SetItemState(record.List(), 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        SetFocus(record.List());
        RedrawWindow(record.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();
        ShowUntilTaken(record.Window(), ready);
        return 0;
    }
    if (!previewRecord)
        ShowUntilTaken(dialog.GetSafeHwnd(), ready);
    if (scrolledToEnd || portList)
        return 0;

    SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, quivo::res::IDM_PREVIEW, 0);
    quivo::ui::CPreviewWindow& preview = *quivo::ui::CPreviewWindow::Of(dialog.GetSafeHwnd());
    if (previewRecord) {
        if (!preview.OpenRecord({arguments[2]})) {
            std::fprintf(stderr, "quivo-screenshots: %s\n", preview.RecordFault().c_str());
            return 1;
        }
    } else {
        SendMessageW(preview.Courses(), LB_SETCURSEL, 2, 0);
        preview.Refresh();
    }
    // The window stays where it fits the work area.
    SetWindowPos(preview.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    RedrawWindow(preview.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    ShowUntilTaken(preview.Window(), ready);
    return 0;
}
