// The wait notice: when it disables and enables its owner, where it shows, and that the
// dialog's message boxes stay usable while it holds the owner disabled.
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "tests/ui/qt/modal_watch.h"
#include "ui/qt/dialog_message_boxes.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/wait_notice_dialog.h"

namespace quivo::ui {
namespace {

using testing::ModalWatch;

// Fixture with a shown and exposed owner at a fixed size and place, so the notice's placement can
// be compared with it.
class WaitNotice : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner_.resize(400, 300);
        owner_.move(50, 60);
        owner_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
    }
    QDialog owner_;
};

TEST_F(WaitNotice, CreateDisablesAnEnabledOwnerUntilDestruction)
{
    // Notices made through ProgDialogs behave like one built by hand over the same owner.
    ProgDialogs notices(owner_);
    auto notice = notices.Make();
    EXPECT_TRUE(owner_.isEnabled()) << "construction touches nothing";
    ASSERT_TRUE(notice->Create());
    EXPECT_FALSE(owner_.isEnabled());
    // End only hides the notice; the owner is enabled again when the notice is destroyed.
    notice->End();
    EXPECT_FALSE(owner_.isEnabled()) << "ending only hides the notice";
    notice.reset();
    EXPECT_TRUE(owner_.isEnabled());
}

// The notice gives back only what it took: an owner disabled before Create stays disabled after
// destruction.
TEST_F(WaitNotice, OwnerAlreadyDisabledIsLeftAlone)
{
    owner_.setEnabled(false);
    {
        CProgDialog notice(&owner_);
        ASSERT_TRUE(notice.Create());
        EXPECT_FALSE(owner_.isEnabled());
    }
    EXPECT_FALSE(owner_.isEnabled());
}

TEST_F(WaitNotice, DestroyedWithoutCreateTouchesNothing)
{
    // Both starting states are checked, since without Create the notice must leave either one as
    // it was.
    for (bool enabled : {true, false}) {
        owner_.setEnabled(enabled);
        {
            CProgDialog notice(&owner_);
        }
        EXPECT_EQ(owner_.isEnabled(), enabled);
    }
}

TEST_F(WaitNotice, OwnerIsTheWindowOfTheGivenWidget)
{
    // The button belongs to owner_ and is deleted with it.
    auto* button = new QPushButton(&owner_);
    {
        // Given a child widget, the notice disables that widget's window, here owner_.
        CProgDialog notice(button);
        notice.Create();
        EXPECT_FALSE(owner_.isEnabled());
    }
    EXPECT_TRUE(owner_.isEnabled());
}

TEST_F(WaitNotice, ShowsItsTextAtTheOwnersClientTopLeftAndStaysEnabled)
{
    CProgDialog notice(&owner_);
    notice.Create();
    EXPECT_TRUE(notice.isVisible());
    ASSERT_NE(notice.windowHandle(), nullptr);
    // Must be exposed right after Create, because the operation that follows blocks the event loop
    // and nothing would be painted.
    EXPECT_TRUE(notice.windowHandle()->isExposed()) << "on screen before the operation blocks the event loop";
    EXPECT_TRUE(notice.isEnabled());
    EXPECT_EQ(notice.windowTitle(), QString());
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
    // Placed at the owner's client area origin in global coordinates.
    EXPECT_EQ(notice.pos(), owner_.mapToGlobal(QPoint(0, 0)));
    // 218 by 62 dialog units, turned into pixels with the notice's own font.
    EXPECT_EQ(notice.size(), DialogUnits(notice.font()).Size(218, 62));
    const auto labels = notice.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front()->text(), QStringLiteral("しばらくお待ちください..."));
    EXPECT_TRUE(notice.findChildren<QPushButton*>().isEmpty());
    notice.End();
    EXPECT_FALSE(notice.isVisible());
}

TEST_F(WaitNotice, ClicksQueuedWhileTheOperationBlockedAreDroppedNotReplayed)
{
    auto* button = new QPushButton(QStringLiteral("装置からの読み込み"), &owner_);
    button->setGeometry(10, 10, 120, 30);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    {
        CProgDialog notice(&owner_);
        notice.Create();
        // The operation blocks the event loop now; a click of the user's waits in the queue.
        const QPointF at(5, 5);
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    // The queued events are delivered only after the notice is destroyed and the owner enabled
    // again, yet no click counts.
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner_.isEnabled());
    EXPECT_EQ(clicks, 0);
}

TEST_F(WaitNotice, MessageBoxStaysUsableWhileTheOwnerIsDisabled)
{
    CProgDialog notice(&owner_);
    notice.Create();
    // The box is raised over the disabled owner, the state an operation leaves it in.
    DialogMessageBoxes boxes(owner_);
    bool enabled = false;
    // Records whether the box can take input and clicks Yes, so Show returns Yes only if the click
    // got through.
    ModalWatch watch([&enabled](QWidget& modal) {
        enabled = modal.isEnabled();
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    EXPECT_EQ(boxes.Show("開始しますか?", "装置からの読み込み", operations::BoxButtons::YesNo),
              operations::BoxAnswer::Yes);
    EXPECT_TRUE(enabled);
}

}  // namespace
}  // namespace quivo::ui
