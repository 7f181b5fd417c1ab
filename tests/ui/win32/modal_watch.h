// Acting on a modal window (a message box, a file dialog, a small dialog) that code under
// test opens on this thread and waits in, from a watching thread.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/window_text.h"

namespace quivo::ui::testing {

/// The visible dialog-class windows of `thread` owned by `owner` (any owner when null).
inline std::vector<HWND> OwnedDialogs(DWORD thread, HWND owner)
{
    struct Search {
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (std::wstring(name) == L"#32770" && IsWindowVisible(window) &&
                (s.owner == nullptr || GetWindow(window, GW_OWNER) == s.owner))
                s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// Watches, from its own thread, for the next dialog owned by `owner` on this thread that is
/// not `ignore`, and runs `act` on it there, at most once. A window `act` leaves open is
/// cancelled, so the code under test always returns. Reports a failure if no window opened
/// within the limit, unless no window was expected.
class ModalWatch {
public:
    ModalWatch(HWND owner, std::function<void(HWND)> act, bool expectOne = true,
               std::chrono::milliseconds limit = std::chrono::seconds(10), HWND ignore = nullptr)
        : thread_(GetCurrentThreadId())
    {
        watcher_ = std::thread([this, owner, act = std::move(act), expectOne, limit, ignore] {
            const auto deadline = std::chrono::steady_clock::now() + limit;
            while (!stop_.load()) {
                for (HWND window : OwnedDialogs(thread_, owner)) {
                    if (window == ignore)
                        continue;
                    seen_.store(true);
                    act(window);
                    Sleep(50);
                    if (IsWindow(window) && IsWindowVisible(window))
                        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
                    return;
                }
                if (std::chrono::steady_clock::now() > deadline) {
                    if (expectOne)
                        ADD_FAILURE() << "no modal window opened";
                    return;
                }
                Sleep(5);
            }
        });
    }
    ~ModalWatch()
    {
        stop_.store(true);
        watcher_.join();
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool Seen() const { return seen_.load(); }

private:
    DWORD thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> seen_{false};
    std::thread watcher_;
};

/// A message box as the user sees it.
struct SeenBox {
    std::string text;
    std::string caption;
    std::vector<int> buttons;  // IDOK, IDYES, IDNO, IDCANCEL present, in that order of asking
    bool icon = false;         // a visible icon is shown
};

/// Reads a message box from any thread: the text of its message (item 0xFFFF), its caption,
/// its buttons, and whether it shows an icon.
inline SeenBox ReadBox(HWND box)
{
    SeenBox seen;
    seen.text = platform::Utf8FromUtf16(WindowText(GetDlgItem(box, 0xFFFF)));
    seen.caption = platform::Utf8FromUtf16(WindowText(box));
    for (int id : {IDOK, IDYES, IDNO, IDCANCEL})
        if (const HWND button = GetDlgItem(box, id); button != nullptr && IsWindowVisible(button))
            seen.buttons.push_back(id);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if (std::wstring(name) == L"Static" && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
            SendMessageW(child, STM_GETICON, 0, 0) != 0)
            seen.icon = true;
    }
    return seen;
}

/// Presses a button of a dialog from any thread, as a click on it would.
inline void PressButton(HWND dialog, int id)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

/// Whether a button of the dialog is its default push button (a message box under Wine
/// answers DM_GETDEFID with IDOK whatever its buttons; the style is what both systems set).
inline bool DrawnAsDefault(HWND dialog, int id)
{
    const HWND button = GetDlgItem(dialog, id);
    return button != nullptr && (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

inline bool IsPushButton(HWND control)
{
    wchar_t name[16]{};
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    return GetClassNameW(control, name, 16) > 0 && lstrcmpiW(name, L"Button") == 0 &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

/// Presses Enter in a message box from any thread, as the keyboard delivers it: to the
/// control that has the focus there. The box puts its focus on a button in its own time after
/// it shows (on a busy machine later than the watcher sees it), so the press waits for that,
/// up to a limit: Enter on any other window goes to the box's default id, which Wine's boxes
/// give as IDOK whatever their buttons.
inline void PressEnter(HWND dialog, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    HWND target = dialog;
    for (;;) {
        GUITHREADINFO focus{};
        focus.cbSize = sizeof focus;
        if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &focus) && focus.hwndFocus != nullptr &&
            IsChild(dialog, focus.hwndFocus) && IsPushButton(focus.hwndFocus)) {
            target = focus.hwndFocus;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline || !IsWindow(dialog))
            break;
        Sleep(5);
    }
    PostMessageW(target, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(target, WM_KEYUP, VK_RETURN, 0);
}

/// A press of BoxScript that is the Enter key, as the keyboard delivers it, not a button.
inline constexpr int kEnterKey = 0;

/// A message box with the state of its owner when it showed.
struct ScriptedBox {
    SeenBox box;
    bool ownerEnabled;
    bool noticeVisible;
};

/// Answers, from its own thread, every message box owned by `owner` on this thread as it
/// appears, pressing the scripted buttons or keys (kEnterKey) in turn (then the box's first
/// button), and keeps each box with its owner's state. `whileOpen` runs on the watching
/// thread before each answer. Message boxes are the owned dialogs with a caption; the wait
/// notice has none.
class BoxScript {
public:
    BoxScript(HWND owner, std::deque<int> presses, std::function<void()> whileOpen = {}) : thread_(GetCurrentThreadId())
    {
        watcher_ = std::thread([this, owner, presses = std::move(presses), whileOpen = std::move(whileOpen)]() mutable {
            while (!stop_.load()) {
                HWND box = nullptr;
                bool notice = false;
                for (HWND window : OwnedDialogs(thread_, owner)) {
                    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
                        box = window;
                    else
                        notice = true;
                }
                if (box == nullptr) {
                    Sleep(5);
                    continue;
                }
                ScriptedBox seen{ReadBox(box), IsWindowEnabled(owner) != FALSE, notice};
                int press = seen.box.buttons.empty() ? IDOK : seen.box.buttons.front();
                if (!presses.empty()) {
                    press = presses.front();
                    presses.pop_front();
                }
                {
                    std::lock_guard lock(mutex_);
                    seen_.push_back(std::move(seen));
                }
                if (whileOpen)
                    whileOpen();
                if (press == kEnterKey)
                    PressEnter(box);
                else
                    PressButton(box, press);
                while (IsWindow(box) && !stop_.load())
                    Sleep(2);
            }
        });
    }
    ~BoxScript()
    {
        stop_.store(true);
        watcher_.join();
    }
    BoxScript(const BoxScript&) = delete;
    BoxScript& operator=(const BoxScript&) = delete;

    std::vector<ScriptedBox> Seen() const
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    DWORD thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<ScriptedBox> seen_;
    std::thread watcher_;
};

}  // namespace quivo::ui::testing
