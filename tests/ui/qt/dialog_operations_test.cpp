// The operation cases through the real dialog: its buttons, widgets, wait notice and
// serial link, with the boxes and file dialogs answered from a script.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/operations/operation_cases.h"
#include "ui/qt/quivo_dlg.h"
#include "ui/qt/wait_notice_dialog.h"

namespace quivo::operations::testing {
namespace {

class DialogHarness : public OperationHarness {
public:
    DialogHarness()
    {
        dialog_.SetDialogServices(boxes, files);
        dialog_.show();
        boxes.state = ScriptedBoxes::StateProbe{[this] { return NoticeVisible(); }, [this] { return DialogEnabled(); },
                                                [this] { return PortOpen(); }};
    }

    panel::Panel& Panel() override { return dialog_.Controls(); }

    void Click(res::ControlId button) override
    {
        auto* pushButton = qobject_cast<QPushButton*>(dialog_.Control(button));
        ASSERT_NE(pushButton, nullptr) << static_cast<int>(button);
        ASSERT_TRUE(pushButton->isEnabled()) << "a user cannot click a disabled button " << static_cast<int>(button);
        pushButton->click();
    }

    void PressEscape() override { QTest::keyClick(&dialog_, Qt::Key_Escape); }

    bool Ended() const override { return !dialog_.isVisible(); }

    bool NoticeVisible() const override
    {
        for (const auto* notice : dialog_.findChildren<ui::CProgDialog*>())
            if (notice->isVisible())
                return true;
        return false;
    }

    bool DialogEnabled() const override { return dialog_.isEnabled(); }
    bool PortOpen() const override { return const_cast<ui::CQuivoDlg&>(dialog_).Port().IsOpen(); }
    std::string StartDirectory() const override { return dialog_.WorkDir(); }

private:
    ui::CQuivoDlg dialog_;
};

struct DialogFactory {
    static std::unique_ptr<OperationHarness> Make() { return std::make_unique<DialogHarness>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(QtDialog, OperationCases, DialogFactory);

}  // namespace
}  // namespace quivo::operations::testing
