// The quit button followed by Enter twice, pressed by habit, on a dialog over a unit: through
// the real dialog and its real boxes.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "sim/simulated_unit.h"
#include "tests/ui/qt/dialog_fixture.h"
#include "tests/ui/qt/modal_watch.h"
#include "ui/qt/quivo_dlg.h"

namespace quivo::ui {
namespace {

using testing::ControlOf;
using testing::ModalWatch;
using testing::PressEnter;

// Presses Enter on each message box that comes up, `count` boxes at most, and keeps their
// texts. Fewer boxes than presses is no failure: the user pressed Enter on nothing. A box
// after the last press is kept too and closed unanswered (a question as No), so that the
// test goes on.
class EnterOnBoxes {
public:
    explicit EnterOnBoxes(int count) { WatchNext(count); }

    const std::vector<QString>& Texts() const { return texts_; }

private:
    void WatchNext(int left)
    {
        // A watch ends its work when its action returns, so each box gets a watch of its own.
        watches_.push_back(std::make_unique<ModalWatch>(
            [this, left](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (box == nullptr)
                    return;
                texts_.push_back(box->text());
                if (left == 0)
                    return;
                PressEnter(*box);
                WatchNext(left - 1);
            },
            nullptr, false));
    }

    std::vector<QString> texts_;
    std::list<std::unique_ptr<ModalWatch>> watches_;
};

// 終了 on a dialog that still holds its start values, then Enter twice: the unit is sent
// nothing at all.
TEST(QuitWithEnter, QuitThenEnterTwiceSendsNothingToTheUnit)
{
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.Start());
    CQuivoDlg dialog(unit.DevicePath());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.Controls().Text(res::ControlId::PortList), unit.DevicePath());

    EnterOnBoxes enter(2);
    QTest::mouseClick(ControlOf<QPushButton>(dialog, res::ControlId::QuitButton), Qt::LeftButton);

    ASSERT_FALSE(enter.Texts().empty());
    EXPECT_EQ(enter.Texts().front().toStdString(), "終了前に装置への書き込みを行いますか?");
    // Every operation runs to its end before the click returns, and none begins without the
    // handshake the unit answers: had anything been sent, the unit would have it by now.
    EXPECT_EQ(unit.ReceivedText(), "");
    EXPECT_FALSE(dialog.Port().IsOpen());
}

}  // namespace
}  // namespace quivo::ui
