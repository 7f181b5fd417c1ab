// The dialog's thread kept serving its windows while an operation runs on a worker.
#include "ui/win32/message_serving.h"

namespace quivo::ui {
namespace {

bool IsInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

bool IsInputTo(HWND dialog, const MSG& message)
{
    return dialog != nullptr && IsInput(message.message) && (message.hwnd == dialog || IsChild(dialog, message.hwnd));
}

}  // namespace

void ServeMessagesUntil(const std::function<bool()>& done, HWND heldBack)
{
    bool quit = false;
    WPARAM quitCode = 0;
    MSG message;
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The worker still needs this thread; the request to quit is passed on after it.
            quit = true;
            quitCode = message.wParam;
            continue;
        }
        if (got == -1 || IsInputTo(heldBack, message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
}

void DropQueuedInput(HWND dialog)
{
    // The filter of PeekMessage takes the dialog's children too.
    MSG message;
    while (PeekMessageW(&message, dialog, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageW(&message, dialog, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
}

}  // namespace quivo::ui
