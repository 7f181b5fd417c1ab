// The dialog's thread kept serving its windows while an operation runs on a worker, with the
// user's input to the dialog held back.
#pragma once

#include <windows.h>

#include <functional>

namespace quivo::ui {

/// Dispatches this thread's messages until `done` holds, looked at after each posted message
/// (messages sent from another thread run inside the wait). Keys and clicks for `heldBack` and
/// its children are dropped when it is not null; other windows, boxes and file dialogs take
/// theirs. A request to quit that comes meanwhile is passed on once `done` holds.
void ServeMessagesUntil(const std::function<bool()>& done, HWND heldBack);

/// Removes the keys and clicks still queued for `dialog` and its children.
void DropQueuedInput(HWND dialog);

}  // namespace quivo::ui
