// The real main dialog, made modeless on the test's thread so that a test can drive it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "res/control_id.h"
#include "ui/win32/quivo_dlg.h"

namespace quivo::ui::testing {

/// Runs what is waiting in this thread's queue (paints, posted messages).
inline void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

/// A CQuivoDlg whose window exists: built from template 102 and in its start state.
/// Fails the test at once when no window can be made (Wine without a display: the prefix
/// needs the null graphics driver or an X server, see tests/wine/prepare_dialog_prefix.sh).
inline std::unique_ptr<CQuivoDlg> OpenMainDialog(std::string pinnedPort = {}, std::string pinnedDescription = {})
{
    auto dialog = std::make_unique<CQuivoDlg>(std::move(pinnedPort), std::move(pinnedDescription));
    EXPECT_TRUE(dialog->Create(nullptr)) << "the main dialog could not be made; GetLastError " << GetLastError();
    PumpMessages();
    return dialog;
}

/// Clicks a control as the user's mouse would (BM_CLICK) and returns once its handler, and
/// with it any operation it ran, has ended.
inline void Click(const CQuivoDlg& dialog, res::ControlId id)
{
    SendMessageW(dialog.Control(id), BM_CLICK, 0, 0);
}

/// Picks an entry of a drop-down list as the user does: the selection, then its notification.
inline void Pick(const CQuivoDlg& dialog, res::ControlId id, int position)
{
    const HWND list = dialog.Control(id);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(static_cast<int>(id), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

}  // namespace quivo::ui::testing
