// The operation harness over the real Windows dialog: clicks go to its buttons (BM_CLICK),
// operations run off the dialog's thread as in the program, the panel is the controls, and
// the boxes and file dialogs are answered from the harness's script.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/operations/operation_harness.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "tests/ui/win32/modal_watch.h"

namespace quivo::operations::testing {

class Win32DialogHarness : public OperationHarness {
public:
    Win32DialogHarness() : dialog_(std::make_unique<ui::CQuivoDlg>())
    {
        dialog_->SetDialogServices(boxes, files);
        EXPECT_TRUE(dialog_->Create(nullptr));
        ui::testing::PumpMessages();
        boxes.state = ScriptedBoxes::StateProbe{[this] { return NoticeVisible(); }, [this] { return DialogEnabled(); },
                                                [this] { return PortOpen(); }};
    }

    panel::Panel& Panel() override { return dialog_->Controls(); }

    void Click(res::ControlId button) override
    {
        const HWND control = dialog_->Control(button);
        ASSERT_NE(control, nullptr) << static_cast<int>(button);
        ASSERT_TRUE(IsWindowEnabled(control)) << "a user cannot click a disabled button " << static_cast<int>(button);
        ui::testing::Click(*dialog_, button);
    }

    // As the dialog manager passes the key on.
    void PressEscape() override
    {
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

    ui::CQuivoDlg& Dialog() { return *dialog_; }

private:
    std::unique_ptr<ui::CQuivoDlg> dialog_;
};

struct Win32DialogFactory {
    static std::unique_ptr<OperationHarness> Make() { return std::make_unique<Win32DialogHarness>(); }
};

}  // namespace quivo::operations::testing
