// The operation cases through the real dialog: its buttons, widgets, wait notice and
// serial link, with the boxes and file dialogs answered from a script.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/operations/operation_cases.h"
#include "ui/qt/quivo_dlg.h"
#include "ui/qt/wait_notice_dialog.h"

namespace quivo::operations::testing {
namespace {

// Drives the shared operation cases through a real CQuivoDlg: each override turns a harness action
// or query into a click, key, menu trigger or widget read on the dialog.
class DialogHarness : public OperationHarness {
public:
    DialogHarness()
    {
        // The scripted boxes and file dialogs take the place of real ones, so every box the dialog
        // raises is answered from the case's script.
        dialog_.SetDialogServices(boxes, files);
        dialog_.SetJobForm(jobForm);
        dialog_.show();
        // The lambdas capture this, so while a box is being answered the script can see whether
        // the wait notice is up, the dialog is enabled and the port is open. The probe must not be
        // used after the harness is gone.
        boxes.state = ScriptedBoxes::StateProbe{[this] { return NoticeVisible(); }, [this] { return DialogEnabled(); },
                                                [this] { return PortOpen(); }};
    }

    panel::Panel& Panel() override { return dialog_.Controls(); }

    void Click(res::ControlId button) override
    {
        auto* pushButton = qobject_cast<QPushButton*>(dialog_.Control(button));
        ASSERT_NE(pushButton, nullptr) << static_cast<int>(button);
        // A case that clicks a button the dialog has disabled fails here, rather than reaching a
        // handler no user could reach.
        ASSERT_TRUE(pushButton->isEnabled()) << "a user cannot click a disabled button " << static_cast<int>(button);
        pushButton->click();
    }

    void PressEscape() override { QTest::keyClick(&dialog_, Qt::Key_Escape); }

    // Accepting and rejecting a QDialog both hide it, so hiding alone marks the end.
    bool Ended() const override { return !dialog_.isVisible(); }

    bool NoticeVisible() const override
    {
        // Any visible CProgDialog child counts, however many the dialog has made.
        for (const auto* notice : dialog_.findChildren<ui::CProgDialog*>())
            if (notice->isVisible())
                return true;
        return false;
    }

    bool DialogEnabled() const override { return dialog_.isEnabled(); }
    // The const_cast lets this const query call Port() on the dialog.
    bool PortOpen() const override { return const_cast<ui::CQuivoDlg&>(dialog_).Port().IsOpen(); }
    std::string StartDirectory() const override { return dialog_.WorkDir(); }

    void ChooseCommand(unsigned command) override
    {
        // Walks each menu in the bar and each of its items, and triggers the first item whose data
        // holds the command number. If nothing matches, the case fails without stopping.
        for (QAction* menu : dialog_.MenuBar().actions())
            for (QAction* item : menu->menu()->actions())
                if (item->data().toUInt() == command) {
                    item->trigger();
                    return;
                }
        ADD_FAILURE() << "no menu item of the command " << command;
    }

    void ClickEndJob() override
    {
        // As with Click, the end button must be enabled before a user could press it.
        ASSERT_TRUE(dialog_.Checklist().EndButton().isEnabled());
        dialog_.Checklist().EndButton().click();
    }

    std::vector<std::string> ChecklistShown() override
    {
        std::vector<std::string> shown;
        const QTableWidget& steps = dialog_.Checklist().Steps();
        // Each row becomes its first column's text, a space, then its second column's text.
        for (int row = 0; row < steps.rowCount(); ++row)
            shown.push_back((steps.item(row, 0)->text() + " " + steps.item(row, 1)->text()).toStdString());
        return shown;
    }

private:
    ui::CQuivoDlg dialog_;
};

struct DialogFactory {
    // Each typed case gets a fresh harness, so each one starts from a new dialog.
    static std::unique_ptr<OperationHarness> Make() { return std::make_unique<DialogHarness>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(QtDialog, OperationCases, DialogFactory);

}  // namespace
}  // namespace quivo::operations::testing
