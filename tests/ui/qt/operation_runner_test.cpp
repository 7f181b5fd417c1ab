// While an operation waits on the unit, the dialog's thread keeps running its event loop
// (so the dialog and the wait notice are painted) and drops the user's input to the dialog.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "sim/simulated_unit.h"
#include "tests/operations/operation_harness.h"
#include "ui/qt/quivo_dlg.h"

namespace quivo::ui {
namespace {

using res::ControlId;

TEST(OperationRunner, EventsRunAndInputIsDroppedWhileAnOperationRuns)
{
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.Start());
    // An unanswered command keeps the operation waiting for its answer's time limit; it shows
    // no wait notice, so nothing but the runner keeps the user's hands off the dialog.
    unit.SetFault("CLR", sim::Fault::Silent);
    CQuivoDlg dialog(unit.DevicePath());
    operations::testing::ScriptedBoxes boxes;
    operations::testing::ScriptedFiles files;
    dialog.SetDialogServices(boxes, files);
    dialog.show();

    // Queued now, so only an event loop that runs while the operation waits can deliver it;
    // no timer decides when, so a busy machine cannot make it come too early or too late.
    bool inputDelivered = false;
    QTimer::singleShot(0, [&dialog, &inputDelivered] {
        QTest::mouseClick(dialog.Control(ControlId::BRelayCheck), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        inputDelivered = true;
    });

    qobject_cast<QPushButton*>(dialog.Control(ControlId::ClearMaxButton))->click();

    EXPECT_TRUE(inputDelivered) << "the event loop ran while the operation waited";
    EXPECT_TRUE(unit.WaitForReceived("EXIT\r", std::chrono::seconds(2))) << "the operation went to its end";
    EXPECT_EQ(boxes.shown.size(), 1u) << "only the question before the erase";
    EXPECT_EQ(dialog.Controls().Text(ControlId::MaxIntensityBox), "--");
    EXPECT_EQ(dialog.Controls().Checked(ControlId::BRelayCheck), 0) << "the click during the operation was dropped";
    EXPECT_TRUE(dialog.isVisible()) << "Escape during the operation was dropped";
}

}  // namespace
}  // namespace quivo::ui
