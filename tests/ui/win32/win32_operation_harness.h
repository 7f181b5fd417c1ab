// The operation harness over the real Windows dialog: clicks go to its buttons (BM_CLICK),
// operations run off the dialog's thread as in the program, the panel is the controls, and
// the boxes and file dialogs are answered from the harness's script.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/system_text/wide_text_win32.h"
#include "res/menu_commands.h"

#include "tests/operations/operation_harness.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "tests/ui/win32/modal_watch.h"

namespace quivo::operations::testing {

class Win32DialogHarness : public OperationHarness {
public:
    // The scripted services and job form are set before Create so the dialog uses them from its
    // first message, and pumping lets its start-up messages run.
    Win32DialogHarness() : dialog_(std::make_unique<ui::CQuivoDlg>())
    {
        dialog_->SetDialogServices(boxes, files);
        dialog_->SetJobForm(jobForm);
        EXPECT_TRUE(dialog_->Create(nullptr));
        ui::testing::PumpMessages();
        // The probes are set after Create because each one reads the dialog's live window.
        boxes.state = ScriptedBoxes::StateProbe{[this] { return NoticeVisible(); }, [this] { return DialogEnabled(); },
                                                [this] { return PortOpen(); }};
    }

    panel::Panel& Panel() override { return dialog_->Controls(); }

    void Click(res::ControlId button) override
    {
        const HWND control = dialog_->Control(button);
        ASSERT_NE(control, nullptr) << static_cast<int>(button);
        // A disabled button fails the case instead of being clicked, since a user could not press
        // it.
        ASSERT_TRUE(IsWindowEnabled(control)) << "a user cannot click a disabled button " << static_cast<int>(button);
        ui::testing::Click(*dialog_, button);
    }

    // As the dialog manager passes the key on.
    void PressEscape() override
    {
        // Escape arrives as IDCANCEL with no control handle, which is what this sends straight to
        // the dialog.
        SendMessageW(dialog_->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }

    bool Ended() const override { return dialog_->Ended(); }

    bool NoticeVisible() const override
    {
        // The wait notice is the dialog's one captionless owned popup.
        for (HWND window : ui::testing::OwnedDialogs(GetCurrentThreadId(), dialog_->GetSafeHwnd()))
            if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
                return true;
        return false;
    }

    bool DialogEnabled() const override { return IsWindowEnabled(dialog_->GetSafeHwnd()) != FALSE; }
    bool PortOpen() const override { return dialog_->Port().IsOpen(); }
    std::string StartDirectory() const override { return dialog_->WorkDir(); }

    // As the menu bar sends its command: no control, notification 0.
    void ChooseCommand(unsigned command) override
    {
        const HMENU tools = GetSubMenu(GetMenu(dialog_->GetSafeHwnd()), 0);
        // GetMenuState returns -1 when there is no such item, so a missing item fails here instead
        // of sending a command the menu does not have.
        ASSERT_NE(GetMenuState(tools, command, MF_BYCOMMAND), static_cast<UINT>(-1)) << "no item " << command;
        SendMessageW(dialog_->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }

    void ClickEndJob() override
    {
        const HWND button = dialog_->Checklist().EndButton();
        ASSERT_TRUE(IsWindowEnabled(button));
        // The click notification goes to the button's own parent, which need not be the main
        // dialog.
        SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    }

    std::vector<std::string> ChecklistShown() override
    {
        std::vector<std::string> shown;
        const HWND steps = dialog_->Checklist().Steps();
        const auto count = static_cast<int>(SendMessageW(steps, LB_GETCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(steps, LB_GETTEXTLEN, row, 0)), L'\0');
            SendMessageW(steps, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
            // Tabs become single spaces so expected rows can be written with plain spaces.
            std::replace(text.begin(), text.end(), L'\t', L' ');
            shown.push_back(platform::Utf8FromUtf16(text));
        }
        return shown;
    }

    ui::CQuivoDlg& Dialog() { return *dialog_; }

private:
    std::unique_ptr<ui::CQuivoDlg> dialog_;
};

struct Win32DialogFactory {
    // Each typed test case calls Make and gets a fresh dialog with empty scripts.
    static std::unique_ptr<OperationHarness> Make() { return std::make_unique<Win32DialogHarness>(); }
};

}  // namespace quivo::operations::testing
