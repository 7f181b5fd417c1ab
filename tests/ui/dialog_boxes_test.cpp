// The dialog's message boxes and file dialogs as the user meets them.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "dialog_file_chooser.h"
#include "dialog_message_boxes.h"
#include "modal_watch.h"

namespace quivo::ui {
namespace {

using testing::ModalWatch;

// Whether a screen reader can reach `text` somewhere in the window's accessible tree.
bool SpeaksText(QAccessibleInterface* node, const QString& text, int depth = 0)
{
    // Stops at a null node, which queryAccessibleInterface or child() can give, and below depth 8,
    // so a deep or cyclic tree ends the search with false instead of recursing without end.
    if (node == nullptr || depth > 8)
        return false;
    // The text must equal the node's Name, Description or Value whole; a text split over several
    // nodes or read with extra characters counts as not spoken.
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (node->text(kind) == text)
            return true;
    // Depth first, returning at the first node that matches, so the rest of the tree is not
    // visited.
    for (int i = 0; i < node->childCount(); ++i)
        if (SpeaksText(node->child(i), text, depth + 1))
            return true;
    return false;
}

// What the test saw of a message box, read inside the watch's callback while the box is shown and
// checked after Show has returned.
struct BoxSeen {
    QString caption;
    QString text;
    // Starts as Information rather than NoIcon, so the NoIcon checks pass only when Inspect has
    // read NoIcon from the box itself.
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    bool spoken = false;
    // Left to the caller to set after sending Escape; Inspect never sets it.
    bool escapeClosed = false;
};

// Buttons are listed in the order box.buttons() gives them, each mapped to its standard button, so
// any other kind of button would appear as NoButton.
BoxSeen Inspect(QMessageBox& box)
{
    BoxSeen seen;
    seen.caption = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    for (QAbstractButton* button : box.buttons())
        seen.buttons.push_back(box.standardButton(button));
    // Looks for the box's own text from the box's accessible root, the path a screen reader takes.
    seen.spoken = SpeaksText(QAccessible::queryAccessibleInterface(&box), box.text());
    return seen;
}

// Shows the owner and waits until it is exposed before any test opens a box over it.
class Boxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
    }
    QDialog owner_;
    // Declared after owner_, so owner_ is built before the boxes that take it and destroyed after
    // them.
    DialogMessageBoxes boxes_{owner_};
};

TEST_F(Boxes, OkBoxShowsCaptionAndTextExactlyWithoutIcon)
{
    BoxSeen seen;
    // The callback runs while Show is still waiting for its answer, so whatever it records is
    // ready once Show returns.
    ModalWatch watch([&seen](QWidget& modal) {
        auto& box = *qobject_cast<QMessageBox*>(&modal);
        seen = Inspect(box);
        QTest::keyClick(&box, Qt::Key_Escape);
        // Read at once after the key: an Ok box must already be hidden, because Escape answers it.
        seen.escapeClosed = !box.isVisible();
    });
    // The newline and the <b> tags must come back from box.text() byte for byte once converted
    // back to UTF-8.
    const std::string text = "通信エラーです。\n<b>PCモード解除</b>ボタンを押してください";
    EXPECT_EQ(boxes_.Show(text, "OnBnClickedButtonClrSeismic", panel::BoxButtons::Ok), panel::BoxAnswer::Ok);
    EXPECT_EQ(seen.caption, QStringLiteral("OnBnClickedButtonClrSeismic"));
    EXPECT_EQ(seen.text.toStdString(), text);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    EXPECT_TRUE(seen.spoken);
    EXPECT_TRUE(seen.escapeClosed);
}

TEST_F(Boxes, QuestionIsAnsweredOnlyByYesOrNo)
{
    // Once with Yes pressed and once with No, each expecting its own answer from Show.
    for (auto [pressed, answer] : {std::pair{QMessageBox::Yes, panel::BoxAnswer::Yes},
                                   std::pair{QMessageBox::No, panel::BoxAnswer::No}}) {
        BoxSeen seen;
        bool openAfterEscape = false;
        bool yesIsDefault = false;
        // pressed = pressed copies the structured binding into the lambda, because C++17 does not
        // allow a structured binding to be captured by name.
        ModalWatch watch([&, pressed = pressed](QWidget& modal) {
            auto& box = *qobject_cast<QMessageBox*>(&modal);
            seen = Inspect(box);
            yesIsDefault = box.defaultButton() == box.button(QMessageBox::Yes);
            // Escape must not answer a yes/no question: the box has to stay open, and only the
            // click below closes it.
            QTest::keyClick(&box, Qt::Key_Escape);
            openAfterEscape = box.isVisible();
            EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
            QTest::mouseClick(box.button(pressed), Qt::LeftButton);
        });
        EXPECT_EQ(boxes_.Show("開始しますか?", "装置からの読み込み", panel::BoxButtons::YesNo), answer);
        EXPECT_EQ(seen.caption, QStringLiteral("装置からの読み込み"));
        EXPECT_EQ(seen.text, QStringLiteral("開始しますか?"));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(yesIsDefault);
        EXPECT_TRUE(openAfterEscape);
    }
}

// Records the current directory in SetUp so that TearDown can check no file dialog moved it;
// folder_ is a fresh temporary folder for each test.
class Files : public Boxes {
protected:
    void SetUp() override
    {
        Boxes::SetUp();
        ASSERT_TRUE(folder_.isValid());
        start_ = QDir::currentPath();
    }
    void TearDown() override { EXPECT_EQ(QDir::currentPath(), start_) << "the current directory moved"; }

    // The trailing "/" marks the start path as a folder; the dialog is still expected to report
    // folder_.path() without it.
    panel::FileDialogRequest Request(panel::FileDialogKind kind, const char* title)
    {
        return {kind, title, (folder_.path() + "/").toStdString()};
    }

    QTemporaryDir folder_;
    QString start_;
    DialogFileChooser files_{owner_};
};

// Finds Qt's own name field by its object name; a native dialog has none, which is why the tests
// also check DontUseNativeDialog.
QLineEdit* NameField(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

TEST_F(Files, SaveDialogOffersCsvInTheStartFolderAndAddsTheSuffix)
{
    QFileDialog::Options options;
    QStringList filters;
    QString selectedFilter, title, folder, suffix, name;
    ModalWatch watch([&](QWidget& modal) {
        auto& dialog = *qobject_cast<QFileDialog*>(&modal);
        options = dialog.options();
        filters = dialog.nameFilters();
        selectedFilter = dialog.selectedNameFilter();
        title = dialog.windowTitle();
        folder = dialog.directory().path();
        suffix = dialog.defaultSuffix();
        name = NameField(dialog)->text();
        // Typed without a suffix, so the dialog's default suffix "csv" turns it into settings.csv.
        NameField(dialog)->setText("settings");
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
    });
    const auto chosen = files_.Choose(Request(panel::FileDialogKind::Save, "名前を付けて保存:エクスポート"));
    EXPECT_TRUE(options & QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(filters, (QStringList{"csv ﾌｧｲﾙ(*.csv)", "all files(*.*)"}));
    EXPECT_EQ(selectedFilter, QStringLiteral("csv ﾌｧｲﾙ(*.csv)"));
    EXPECT_EQ(title, QStringLiteral("名前を付けて保存:エクスポート"));
    EXPECT_EQ(folder, folder_.path());
    EXPECT_EQ(suffix, QStringLiteral("csv"));
    EXPECT_EQ(name, QStringLiteral("*.csv"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (folder_.path() + "/settings.csv").toStdString());
}

TEST_F(Files, SaveOverAnExistingFileAsksFirst)
{
    QFile existing(folder_.filePath("old.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    bool asked = false;
    ModalWatch watch([&](QWidget& modal) {
        auto& dialog = *qobject_cast<QFileDialog*>(&modal);
        NameField(dialog)->setText("old.csv");
        // A second watch over the file dialog catches the overwrite question and answers No.
        ModalWatch question([&asked](QWidget& box) {
            auto* question = qobject_cast<QMessageBox*>(&box);
            asked = question != nullptr && question->button(QMessageBox::No) != nullptr;
            if (asked)
                QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
        }, &dialog);
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
        // No must send the user back to the file dialog; reject then closes it, so Choose returns
        // nothing.
        EXPECT_TRUE(dialog.isVisible()) << "declining the overwrite keeps the file dialog open";
        dialog.reject();
    });
    EXPECT_FALSE(files_.Choose(Request(panel::FileDialogKind::Save, "名前を付けて保存:エクスポート")).has_value());
    EXPECT_TRUE(asked);
}

TEST_F(Files, OpenDialogReturnsAnExistingFileOrNothing)
{
    QFile existing(folder_.filePath("saved.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    {
        ModalWatch watch([](QWidget& modal) {
            auto& dialog = *qobject_cast<QFileDialog*>(&modal);
            EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("名前を付けて保存:インポート"));
            NameField(dialog)->setText("saved.csv");
            QTest::keyClick(NameField(dialog), Qt::Key_Return);
        });
        const auto chosen = files_.Choose(Request(panel::FileDialogKind::Open, "名前を付けて保存:インポート"));
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, existing.fileName().toStdString());
    }
    {
        // Cancelling the open dialog gives no file at all, not an empty name.
        ModalWatch watch([](QWidget& modal) { qobject_cast<QFileDialog*>(&modal)->reject(); });
        EXPECT_FALSE(files_.Choose(Request(panel::FileDialogKind::Open, "名前を付けて保存:インポート")).has_value());
    }
}

TEST_F(Files, PatternInTheNameFieldIsNoChoice)
{
    bool stayedOpen = false;
    ModalWatch watch([&stayedOpen](QWidget& modal) {
        auto& dialog = *qobject_cast<QFileDialog*>(&modal);
        // Return on a wildcard pattern is expected to leave the dialog open rather than return a
        // file named by the pattern.
        QTest::keyClick(NameField(dialog), Qt::Key_Return);  // the name field still holds "*.csv"
        stayedOpen = dialog.isVisible();
        dialog.reject();
    });
    const auto chosen = files_.Choose(Request(panel::FileDialogKind::Save, "名前を付けて保存:エクスポート"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(chosen.has_value()) << (chosen ? *chosen : std::string{});
}

}  // namespace
}  // namespace quivo::ui
