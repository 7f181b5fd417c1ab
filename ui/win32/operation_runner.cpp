// Runs an operation of the core off the dialog's thread.
#include "ui/win32/operation_runner.h"

#include <commctrl.h>

#include <atomic>
#include <thread>

#include "panel/carried_panel.h"

namespace quivo::ui {
namespace {

// Sent to the dialog with a pointer to the call to run (lParam).
constexpr UINT kCarriedCall = WM_APP + 0x51;
// Posted to the dialog when the operation has ended, to wake the loop that waits for it.
constexpr UINT kOperationEnded = WM_APP + 0x52;
constexpr UINT_PTR kSubclassId = 0x51;

bool IsInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

}  // namespace

OperationRunner::OperationRunner(HWND dialog) : dialog_(dialog), dialogThread_(GetCurrentThreadId())
{
    SetWindowSubclass(dialog_, DialogSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

OperationRunner::~OperationRunner()
{
    if (IsWindow(dialog_))
        RemoveWindowSubclass(dialog_, DialogSubclass, kSubclassId);
}

LRESULT CALLBACK OperationRunner::DialogSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR)
{
    if (message == kCarriedCall) {
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 0;
    }
    if (message == kOperationEnded)
        return 0;
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, DialogSubclass, kSubclassId);
    return DefSubclassProc(window, message, wParam, lParam);
}

void OperationRunner::Carry(const std::function<void()>& call) const
{
    if (GetCurrentThreadId() == dialogThread_)
        call();
    else
        SendMessageW(dialog_, kCarriedCall, 0, reinterpret_cast<LPARAM>(&call));
}

bool OperationRunner::IsInputToDialog(const MSG& message) const
{
    return IsInput(message.message) && (message.hwnd == dialog_ || IsChild(dialog_, message.hwnd));
}

void OperationRunner::DropQueuedInput() const
{
    // Keys and clicks that came while the operation ran would otherwise reach the dialog
    // now, after the operation they were given during (the filter takes its children too).
    MSG message;
    while (PeekMessageW(&message, dialog_, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageW(&message, dialog_, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
}

bool OperationRunner::Run(const std::function<void(operations::DialogContext&)>& operation,
                          const operations::DialogServices& services)
{
    if (running_)
        return false;
    running_ = true;
    const panel::CallCarrier carry = [this](const std::function<void()>& call) { Carry(call); };

    std::atomic<bool> ended{false};
    std::thread worker([&] {
        operations::RunCarried(services, carry, operation);
        ended.store(true);
        PostMessageW(dialog_, kOperationEnded, 0, 0);
    });
    bool quit = false;
    WPARAM quitCode = 0;
    MSG message;
    while (!ended.load()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The worker still needs this thread; the request to quit is passed on after it.
            quit = true;
            quitCode = message.wParam;
            continue;
        }
        if (got == -1 || IsInputToDialog(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    worker.join();
    DropQueuedInput();
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
    running_ = false;
    return true;
}

}  // namespace quivo::ui
