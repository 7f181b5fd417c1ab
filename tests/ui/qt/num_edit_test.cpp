// The set-time field and its spin: the number kept on focus loss, typing, pasting, stepping.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "ui/qt/num_edit.h"
#include "ui/qt/spin_button_ctrl.h"

namespace quivo::ui {
namespace {

// A field and a second edit in one active window, so that focus really moves.
class FieldWindow : public ::testing::Test {
protected:
    // The window is shown and must become active before any test runs, since Qt delivers focus-in
    // and focus-out events only inside the active window; otherwise the focus moves in
    // AfterFocusLoss would not reach the field and nothing would be kept within its bounds.
    void SetUp() override
    {
        // The layout is given window_ as parent, and the widgets added to it end up as window_'s
        // children, so window_ deletes them when the fixture is destroyed.
        auto* layout = new QVBoxLayout(&window_);
        field_ = new CNumEdit(&window_);
        other_ = new QLineEdit(&window_);
        layout->addWidget(field_);
        layout->addWidget(other_);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // Puts text into the field as a paste or code would (the keyboard takes digits only),
    // then moves the focus away.
    QString AfterFocusLoss(const QString& text)
    {
        // The field takes the focus first so that moving it to other_ below is a real focus loss;
        // for example "150" comes back as "100" with the construction bounds 0 to 100.
        field_->setFocus();
        field_->setText(text);
        other_->setFocus();
        // Read after the focus has moved, so the result is what focus loss made of the text.
        return field_->text();
    }

    // Declared before the two pointers; window_ owns the field and the other edit, and field_ and
    // other_ only point at them.
    QWidget window_;
    CNumEdit* field_ = nullptr;
    QLineEdit* other_ = nullptr;
};

// The bounds a new field starts with are checked in its members and in what focus loss keeps.
TEST_F(FieldWindow, ConstructionBoundsAre0To100)
{
    EXPECT_EQ(field_->m_nMin, 0);
    EXPECT_EQ(field_->m_nMax, 100);
    EXPECT_EQ(AfterFocusLoss("150"), "100");
}

TEST_F(FieldWindow, FocusLossKeepsTheNumberWithinTheBounds)
{
    struct Case {
        const char* name;
        std::int32_t min, max;
        const char* text;
        const char* kept;
    };
    // Each case gives the bounds the field holds at focus loss and the text it had; "12ab" keeps
    // the digits before the first other character, "12", and with the minimum 50 above the maximum
    // 10 the text "30" ends as the maximum, "10".
    const Case cases[] = {
        {"empty_is_0", 0, 604800, "", "0"},
        {"leading_zeros_go", 0, 604800, "007", "7"},
        {"leading_blanks_skipped", 0, 604800, "  12", "12"},
        {"digits_up_to_the_first_other", 0, 604800, "12ab", "12"},
        {"above_the_maximum", 0, 604800, "604801", "604800"},
        {"too_long_for_32_bits", 0, 604800, "99999999999999999999", "604800"},
        {"minus_sign_gives_the_minimum", 0, 604800, "-5", "0"},
        {"very_negative", 0, 604800, "-99999999999999", "0"},
        {"plus_sign", 0, 604800, "+42", "42"},
        {"no_digits", 0, 604800, "abc", "0"},
        {"buzzer_empty_is_1", 1, 604800, "", "1"},
        {"buzzer_zero_is_1", 1, 604800, "0", "1"},
        {"unchanged_text_is_set_again", 0, 604800, "60", "60"},
        {"bounds_crossed_give_the_maximum", 50, 10, "30", "10"},
    };
    // All cases share one field, so each sets both bounds before its text, and the case name is
    // streamed into the failure message to tell which one failed.
    for (const Case& c : cases) {
        field_->m_nMin = c.min;
        field_->m_nMax = c.max;
        EXPECT_EQ(AfterFocusLoss(QString::fromUtf8(c.text)).toStdString(), c.kept) << c.name;
    }
}

TEST_F(FieldWindow, KeyboardTypesDigitsOnly)
{
    // The maximum is raised above 123 so that only the key filter, and not the default bound of
    // 100, could shorten the typed text.
    field_->m_nMax = 604800;
    field_->setFocus();
    field_->clear();
    // Of "1a2-3 " the letter, the minus sign and the space are refused, leaving "123".
    QTest::keyClicks(field_, "1a2-3 ");
    EXPECT_EQ(field_->text(), QStringLiteral("123"));
    EXPECT_TRUE(field_->alignment() & Qt::AlignRight);
}

TEST_F(FieldWindow, PasteTakesAnyTextAsTheNumberItHoldsWithinTheBounds)
{
    struct Case {
        const char* name;
        std::int32_t min;
        const char* pasted;
        const char* kept;
    };
    // Unlike the focus-loss cases, the number is checked straight after the paste and again after
    // focus loss, so the paste itself must clean and bound the text; "300\n" comes back as "300".
    const Case cases[] = {
        {"leading_blank", 0, " 12", "12"},
        {"letters_after_the_digits", 0, "12ab", "12"},
        {"negative_gives_the_minimum", 0, "-5", "0"},
        {"buzzer_negative_gives_its_minimum", 1, "-5", "1"},
        {"above_the_maximum", 0, "604801", "604800"},
        {"too_long_for_32_bits", 0, "99999999999999999999", "604800"},
        {"no_digits", 0, "abc", "0"},
        {"line_break_after_the_digits", 0, "300\n", "300"},
        {"plain_digits", 0, "42", "42"},
    };
    for (const Case& c : cases) {
        field_->m_nMin = c.min;
        field_->m_nMax = 604800;
        // Each case starts from "60" with everything selected, so the paste replaces the whole
        // text instead of joining it.
        field_->setText("60");
        field_->setFocus();
        field_->selectAll();
        // The system clipboard is shared with the rest of the session; the test overwrites it with
        // each case's text.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field_->text().toStdString(), c.kept) << c.name;
        other_->setFocus();
        EXPECT_EQ(field_->text().toStdString(), c.kept) << c.name << " after focus loss";
    }
}

TEST_F(FieldWindow, EveryWayOfPastingIsTaken)
{
    // Each helper returns a closure over the field, so the cases below can be built before the
    // loop and each runs its own way of pasting when called.
    auto keys = [](CNumEdit& field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [&field, key, modifiers] { QTest::keyClick(&field, key, modifiers); };
    };
    auto contextMenu = [](CNumEdit& field) {
        return [&field] {
            // A mouse context-menu request at a point inside the field makes QLineEdit show its
            // standard menu as the active popup.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&field, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* paste = nullptr;
            // Menu texts may carry a shortcut after a tab, so only the part before it is compared
            // with the line edit's own translated "&Paste".
            for (QAction* action : menu->actions())
                if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
                    paste = action;
            // The popup is closed before the paste action is triggered.
            menu->close();
            ASSERT_NE(paste, nullptr);
            ASSERT_TRUE(paste->isEnabled());
            paste->trigger();
        };
    };
    auto drop = [](CNumEdit& field) {
        return [&field] {
            QMimeData data;
            data.setText(QGuiApplication::clipboard()->text());
            // The drop point is two pixels in from the right edge, so the dropped text lands at
            // the end of the field.
            QDropEvent event(QPointF(field.width() - 2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // The application passes a drop on only during a drag of its own, which a test
            // cannot start; the field is handed the drop as the drag would hand it.
            static_cast<QObject&>(field).event(&event);
        };
    };
    struct Case {
        const char* name;
        std::function<void()> paste;
        const char* before;
        bool selectAll;
        const char* pasted;
        const char* kept;
    };
    // The last case leaves "6" with the cursor at its end, so "12x" is inserted after it, giving
    // "612x", of which the digits before the "x" are kept: "612".
    const Case cases[] = {
        {"ctrl_v_over_the_selection", keys(*field_, Qt::Key_V, Qt::ControlModifier), "60", true, " 12ab", "12"},
        {"shift_insert", keys(*field_, Qt::Key_Insert, Qt::ShiftModifier), "60", true, " 12ab", "12"},
        {"context_menu", contextMenu(*field_), "60", true, " 12ab", "12"},
        {"drop_at_the_end", drop(*field_), "", false, " 12ab", "12"},
        {"joined_to_the_text_at_the_cursor", keys(*field_, Qt::Key_V, Qt::ControlModifier), "6", false, "12x", "612"},
    };
    // One maximum serves all cases, and none of them reaches it.
    field_->m_nMax = 604800;
    for (const Case& c : cases) {
        field_->setFocus();
        field_->setText(QString::fromUtf8(c.before));
        if (c.selectAll)
            field_->selectAll();
        // The drop case reads this clipboard text into its own MIME data, so every way of pasting
        // gets the same text.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        c.paste();
        EXPECT_EQ(field_->text().toStdString(), c.kept) << c.name;
    }
}

// Adds a spin tied to the field, with a range equal to the field's bounds set here, 0 to 604800.
class SpinWindow : public FieldWindow {
protected:
    void SetUp() override
    {
        FieldWindow::SetUp();
        field_->m_nMax = 604800;
        spin_ = new CSpinButtonCtrl(&window_);
        spin_->resize(12, 20);
        // The field becomes the spin's buddy; the tests below read and step the spin's position
        // through the field's text.
        spin_->SetBuddy(field_);
        spin_->SetRange32(0, 604800);
        spin_->show();
    }

    // Finds the spin's arrow button by its arrow type; a missing arrow gives nullptr.
    QToolButton* Arrow(Qt::ArrowType arrow)
    {
        for (QToolButton* button : spin_->findChildren<QToolButton*>())
            if (button->arrowType() == arrow)
                return button;
        return nullptr;
    }

    CSpinButtonCtrl* spin_ = nullptr;
};

TEST_F(SpinWindow, PositionIsTheFieldsIntegerWithinTheRange)
{
    struct Case {
        const char* text;
        std::int32_t position;
    };
    // The position is the field's text read as an integer and held in the range: " 7x" gives 7,
    // "999999" the maximum 604800 and "-3" the minimum 0.
    for (const Case& c : {Case{"60", 60}, Case{"", 0}, Case{" 7x", 7}, Case{"999999", 604800}, Case{"-3", 0}}) {
        field_->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(spin_->GetPos32(), c.position) << c.text;
    }
}

TEST_F(SpinWindow, SettingThePositionWritesAPlainInteger)
{
    // Positions outside the range are written as the nearest bound: the largest 32-bit value gives
    // "604800", and -1 gives "0".
    spin_->SetPos32(604800);
    EXPECT_EQ(field_->text(), QStringLiteral("604800"));
    spin_->SetPos32(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(field_->text(), QStringLiteral("604800"));
    spin_->SetPos32(-1);
    EXPECT_EQ(field_->text(), QStringLiteral("0"));
}

TEST_F(SpinWindow, ArrowsAndArrowKeysStepWithinTheRange)
{
    // From 59, one up click gives 60 and two down clicks give 58; the arrow keys in the field then
    // step the same way and stop at 0 and at 604800.
    field_->setText("59");
    QTest::mouseClick(Arrow(Qt::UpArrow), Qt::LeftButton);
    EXPECT_EQ(field_->text(), QStringLiteral("60"));
    QTest::mouseClick(Arrow(Qt::DownArrow), Qt::LeftButton);
    QTest::mouseClick(Arrow(Qt::DownArrow), Qt::LeftButton);
    EXPECT_EQ(field_->text(), QStringLiteral("58"));

    field_->setFocus();
    QTest::keyClick(field_, Qt::Key_Up);
    EXPECT_EQ(field_->text(), QStringLiteral("59"));
    field_->setText("0");
    QTest::keyClick(field_, Qt::Key_Down);
    EXPECT_EQ(field_->text(), QStringLiteral("0"));
    field_->setText("604800");
    QTest::keyClick(field_, Qt::Key_Up);
    EXPECT_EQ(field_->text(), QStringLiteral("604800"));
    EXPECT_EQ(QApplication::focusWidget(), field_) << "the spin takes no focus";
}

TEST_F(SpinWindow, DisabledSpinDoesNotStep)
{
    field_->setText("5");
    spin_->setEnabled(false);
    field_->setFocus();
    QTest::keyClick(field_, Qt::Key_Up);
    EXPECT_EQ(field_->text(), QStringLiteral("5"));
}

}  // namespace
}  // namespace quivo::ui
