// The dialog's message boxes and file dialogs as the user meets them.
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "tests/ui/qt/dialog_fixture.h"
#include "tests/ui/qt/modal_watch.h"
#include "ui/qt/dialog_file_chooser.h"
#include "ui/qt/dialog_message_boxes.h"
#include "ui/qt/quivo_app.h"
#include "ui/qt/quivo_dlg.h"

namespace quivo::ui {
namespace {

using testing::ControlOf;
using testing::ModalWatch;
using testing::PressEnter;

// Whether a screen reader can reach `text` somewhere in the window's accessible tree.
bool SpeaksText(QAccessibleInterface* node, const QString& text, int depth = 0)
{
    // Stops at a null node, which queryAccessibleInterface or child() can give, and past depth 8,
    // so a deep or looping accessible tree gives false rather than endless recursion.
    if (node == nullptr || depth > 8)
        return false;
    // Only an exact match of the whole text counts; a text split over nodes or carrying extra
    // characters is taken as unreachable.
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (node->text(kind) == text)
            return true;
    // Depth-first search that returns at the first match.
    for (int i = 0; i < node->childCount(); ++i)
        if (SpeaksText(node->child(i), text, depth + 1))
            return true;
    return false;
}

// What a test saw of a message box, filled inside the watch's callback while the box is up and
// compared once Show has returned.
struct BoxSeen {
    QString caption;
    QString text;
    // Starts at Information, not NoIcon, so the NoIcon expectations hold only when Inspect read
    // NoIcon from the box.
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    bool spoken = false;
    // Set by the caller after pressing Escape; Inspect leaves it false.
    bool escapeClosed = false;
};

// Buttons keep box.buttons() order; each is mapped to its standard button, so any other kind would
// appear as NoButton.
BoxSeen Inspect(QMessageBox& box)
{
    BoxSeen seen;
    seen.caption = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    for (QAbstractButton* button : box.buttons())
        seen.buttons.push_back(box.standardButton(button));
    // Searches for the box's text from the box's accessible root, as a screen reader would reach
    // it.
    seen.spoken = SpeaksText(QAccessible::queryAccessibleInterface(&box), box.text());
    return seen;
}

// Each test opens its boxes over an owner that is shown and exposed first.
class Boxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
    }
    QDialog owner_;
    // Declared after owner_, so the owner exists before the boxes that take it and outlives them.
    DialogMessageBoxes boxes_{owner_};
};

TEST_F(Boxes, OkBoxShowsCaptionAndTextExactlyWithoutIcon)
{
    BoxSeen seen;
    // The callback runs while Show still waits, so seen is complete when Show returns.
    ModalWatch watch([&seen](QWidget& modal) {
        auto& box = *qobject_cast<QMessageBox*>(&modal);
        seen = Inspect(box);
        QTest::keyClick(&box, Qt::Key_Escape);
        seen.escapeClosed = !box.isVisible();
    });
    // Both the newline and the literal <b> tags must survive the round trip through box.text() and
    // back to UTF-8.
    const std::string text = "通信エラーです。\n<b>PCモード解除</b>ボタンを押してください";
    EXPECT_EQ(boxes_.Show(text, "OnBnClickedButtonClrSeismic", operations::BoxButtons::Ok), operations::BoxAnswer::Ok);
    EXPECT_EQ(seen.caption, QStringLiteral("OnBnClickedButtonClrSeismic"));
    EXPECT_EQ(seen.text.toStdString(), text);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    EXPECT_TRUE(seen.spoken);
    EXPECT_TRUE(seen.escapeClosed);
}

TEST_F(Boxes, QuestionIsAnsweredOnlyByYesOrNo)
{
    for (auto [pressed, answer] : {std::pair{QMessageBox::Yes, operations::BoxAnswer::Yes},
                                   std::pair{QMessageBox::No, operations::BoxAnswer::No}}) {
        BoxSeen seen;
        bool openAfterEscape = false;
        bool yesIsDefault = false;
        // pressed = pressed copies the structured binding into the lambda; C++17 does not allow
        // capturing a structured binding by name.
        ModalWatch watch([&, pressed = pressed](QWidget& modal) {
            auto& box = *qobject_cast<QMessageBox*>(&modal);
            seen = Inspect(box);
            yesIsDefault = box.defaultButton() == box.button(QMessageBox::Yes);
            // Escape must not answer a question that has no Cancel: openAfterEscape has to stay
            // true.
            QTest::keyClick(&box, Qt::Key_Escape);
            openAfterEscape = box.isVisible();
            // The close box is not offered, so a yes/no question cannot be closed without Yes or
            // No.
            EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
            QTest::mouseClick(box.button(pressed), Qt::LeftButton);
        });
        EXPECT_EQ(boxes_.Show("開始しますか?", "装置からの読み込み", operations::BoxButtons::YesNo), answer);
        EXPECT_EQ(seen.caption, QStringLiteral("装置からの読み込み"));
        EXPECT_EQ(seen.text, QStringLiteral("開始しますか?"));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(yesIsDefault);
        EXPECT_TRUE(openAfterEscape);
    }
}

// The quit question's way back: キャンセル, and Escape and the close box give it too.
TEST_F(Boxes, QuestionWithCancelGoesBackOnEscapeAndTheCloseBox)
{
    // Each case is a way of closing the quit question and the answer Show must give for it.
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> act;
        operations::BoxAnswer answer;
    };
    // Escape and closing the window must give the same Cancel answer as the キャンセル button.
    const Case cases[] = {
        {"キャンセル", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton); },
         operations::BoxAnswer::Cancel},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, operations::BoxAnswer::Cancel},
        {"close box", [](QMessageBox& box) { box.close(); }, operations::BoxAnswer::Cancel},
        {"いいえ", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); },
         operations::BoxAnswer::No},
        {"はい", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); },
         operations::BoxAnswer::Yes},
    };
    for (const Case& c : cases) {
        // Names the failing way of closing in the test's output.
        SCOPED_TRACE(c.name);
        BoxSeen seen;
        ModalWatch watch([&](QWidget& modal) {
            auto& box = *qobject_cast<QMessageBox*>(&modal);
            seen = Inspect(box);
            c.act(box);
        });
        EXPECT_EQ(boxes_.Show("終了前に装置への書き込みを行いますか?", "終了", operations::BoxButtons::YesNoCancel),
                  c.answer);
        // Sorted so that the check does not depend on the order the box lays its buttons out in;
        // the sort follows the StandardButton values.
        std::sort(seen.buttons.begin(), seen.buttons.end());
        EXPECT_EQ(seen.buttons,
                  (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    }
}

// Yes only where the answer changes nothing on the unit (the read); every question whose
// Yes sends settings or erases data takes No on Enter, and the quit question, whose No
// loses the user's edits, takes Cancel.
TEST_F(Boxes, EnterAnswersEachKindOfQuestionWithItsDefaultButton)
{
    // For each kind of question, the button Enter should press and the answer Show returns when it
    // does.
    struct Case {
        operations::BoxButtons buttons;
        QMessageBox::StandardButton defaultButton;
        operations::BoxAnswer enterAnswer;
    };
    // Only YesNo has Yes as default; YesNoDefaultNo falls back to No, and YesNoCancel to Cancel,
    // so Enter alone never sends or discards anything.
    const Case cases[] = {
        {operations::BoxButtons::YesNo, QMessageBox::Yes, operations::BoxAnswer::Yes},
        {operations::BoxButtons::YesNoDefaultNo, QMessageBox::No, operations::BoxAnswer::No},
        {operations::BoxButtons::YesNoCancel, QMessageBox::Cancel, operations::BoxAnswer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        ModalWatch watch([&](QWidget& modal) {
            auto& box = *qobject_cast<QMessageBox*>(&modal);
            // Reads which standard button is the default before Enter is pressed, so a wrong
            // default shows even when the answer happens to match.
            shownDefault = box.standardButton(box.defaultButton());
            PressEnter(box);
        });
        EXPECT_EQ(boxes_.Show("開始しますか?", "装置への書き込み", c.buttons), c.enterAnswer);
        EXPECT_EQ(shownDefault, c.defaultButton);
    }
}

// Records the current directory before each test so that TearDown can check that no file dialog
// moved it; folder_ is a fresh temporary folder.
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
    operations::FileDialogRequest Request(operations::FileDialogKind kind, const char* title)
    {
        return {kind, title, (folder_.path() + "/").toStdString()};
    }

    QTemporaryDir folder_;
    QString start_;
    DialogFileChooser files_{owner_};
};

// Looks up Qt's own name field by object name; a native dialog has none, which is why
// DontUseNativeDialog is checked.
QLineEdit* NameField(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

TEST_F(Files, SaveDialogOffersCsvInTheStartFolderAndAddsTheSuffix)
{
    QFileDialog::Options options;
    QString title, folder, suffix, name;
    ModalWatch watch([&](QWidget& modal) {
        auto& dialog = *qobject_cast<QFileDialog*>(&modal);
        options = dialog.options();
        title = dialog.windowTitle();
        folder = dialog.directory().path();
        suffix = dialog.defaultSuffix();
        name = NameField(dialog)->text();
        // Typed without a suffix, so the default suffix "csv" makes it settings.csv.
        NameField(dialog)->setText("settings");
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
    });
    const auto chosen = files_.Choose(Request(operations::FileDialogKind::Save, "名前を付けて保存:エクスポート"));
    EXPECT_TRUE(options & QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(title, QStringLiteral("名前を付けて保存:エクスポート"));
    EXPECT_EQ(folder, folder_.path());
    EXPECT_EQ(suffix, QStringLiteral("csv"));
    // The name field starts out holding the filter's pattern, not an empty name.
    EXPECT_EQ(name, QStringLiteral("*.csv"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (folder_.path() + "/settings.csv").toStdString());
}

TEST_F(Files, SaveDialogOffersTheRequestedExtension)
{
    QString suffix, name, filter;
    ModalWatch watch([&](QWidget& modal) {
        auto& dialog = *qobject_cast<QFileDialog*>(&modal);
        suffix = dialog.defaultSuffix();
        name = NameField(dialog)->text();
        filter = dialog.selectedNameFilter();
    });
    operations::FileDialogRequest request = Request(operations::FileDialogKind::Save, "名前を付けて保存:報告書");
    request.extension = "html";
    EXPECT_FALSE(files_.Choose(request).has_value());
    EXPECT_EQ(suffix, QStringLiteral("html"));
    EXPECT_EQ(name, QStringLiteral("*.html"));
    // The request's extension makes the default suffix, the starting pattern and the selected
    // filter, here "html".
    EXPECT_EQ(filter, QStringLiteral("html ﾌｧｲﾙ(*.html)"));
}

// A proposed name stands in the name field, and taking it saves under it; the filters stay.
TEST_F(Files, SaveDialogProposesTheRequestedName)
{
    QString name, filter;
    ModalWatch watch([&](QWidget& modal) {
        auto& dialog = *qobject_cast<QFileDialog*>(&modal);
        name = NameField(dialog)->text();
        filter = dialog.selectedNameFilter();
        // Return accepts the proposed name unchanged.
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
    });
    operations::FileDialogRequest request = Request(operations::FileDialogKind::Save, "名前を付けて保存:エクスポート");
    // The proposed name already ends in .csv, so the expected path carries no second suffix.
    request.proposedName = "設定_中央ビル_20261217.csv";
    const auto chosen = files_.Choose(request);
    EXPECT_EQ(name, QStringLiteral("設定_中央ビル_20261217.csv"));
    EXPECT_EQ(filter, QStringLiteral("csv ﾌｧｲﾙ(*.csv)"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (folder_.path() + "/設定_中央ビル_20261217.csv").toStdString());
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
        ModalWatch question(
            [&asked](QWidget& box) {
                auto* question = qobject_cast<QMessageBox*>(&box);
                asked = question != nullptr && question->button(QMessageBox::No) != nullptr;
                if (asked)
                    QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
            },
            &dialog);
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
        // No must return the user to the file dialog; reject then closes it, so Choose gives
        // nothing.
        EXPECT_TRUE(dialog.isVisible()) << "declining the overwrite keeps the file dialog open";
        dialog.reject();
    });
    EXPECT_FALSE(files_.Choose(Request(operations::FileDialogKind::Save, "名前を付けて保存:エクスポート")).has_value());
    EXPECT_TRUE(asked);
}

// The open dialog hands on any name given, so that the import itself tells the user about
// a file it cannot open.
TEST_F(Files, OpenDialogReturnsTheNameGivenWithTheSuffixOrNothing)
{
    QFile existing(folder_.filePath("saved.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    struct Case {
        const char* typed;
        const char* returned;
    };
    // A name without a suffix gets .csv whether or not the file exists; a name with another suffix
    // such as .txt is kept as typed.
    for (const Case& c : {Case{"saved.csv", "saved.csv"}, Case{"saved", "saved.csv"}, Case{"無い設定", "無い設定.csv"},
                          Case{"無い設定.txt", "無い設定.txt"}}) {
        QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
        QString title;
        bool refused = false;
        ModalWatch watch([&](QWidget& modal) {
            auto& dialog = *qobject_cast<QFileDialog*>(&modal);
            mode = dialog.acceptMode();
            title = dialog.windowTitle();
            NameField(dialog)->setText(QString::fromUtf8(c.typed));
            // Any modal that appears over the file dialog here means the dialog refused the name
            // itself.
            ModalWatch qtBox([&refused](QWidget&) { refused = true; }, &dialog, false);
            QTest::keyClick(NameField(dialog), Qt::Key_Return);
        });
        const auto chosen = files_.Choose(Request(operations::FileDialogKind::Open, "名前を付けて保存:インポート"));
        EXPECT_FALSE(refused) << c.typed << ": Qt's own box over the file dialog";
        EXPECT_EQ(mode, QFileDialog::AcceptOpen) << c.typed;
        EXPECT_EQ(title, QStringLiteral("名前を付けて保存:インポート")) << c.typed;
        ASSERT_TRUE(chosen.has_value()) << c.typed;
        // The returned path is the start folder joined with the expected name, e.g. "saved" gives
        // folder/saved.csv.
        EXPECT_EQ(*chosen, folder_.filePath(QString::fromUtf8(c.returned)).toStdString());
    }
    ModalWatch watch([](QWidget& modal) { qobject_cast<QFileDialog*>(&modal)->reject(); });
    // Cancelling the open dialog gives no file at all, not an empty name.
    EXPECT_FALSE(files_.Choose(Request(operations::FileDialogKind::Open, "名前を付けて保存:インポート")).has_value());
}

TEST_F(Files, ImportOfANameThatNamesNoFileSaysItCannotBeOpened)
{
    // The whole dialog, so that the import button runs its own path from file dialog to message
    // box.
    CQuivoDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Optional so that the box watch can be created inside the file dialog's callback, once that
    // dialog exists, and still be alive when the import's own box appears after the file dialog
    // has closed.
    std::optional<ModalWatch> boxWatch;
    BoxSeen seen;
    ModalWatch fileWatch([&](QWidget& modal) {
        auto& files = *qobject_cast<QFileDialog*>(&modal);
        // An absolute path in the folder, naming a file that is not there.
        NameField(files)->setText(folder_.filePath("無い設定"));
        // Whatever box comes next, Qt's own over the file dialog or the import's after it.
        boxWatch.emplace(
            [&seen](QWidget& box) {
                if (auto* message = qobject_cast<QMessageBox*>(&box))
                    seen = Inspect(*message);
            },
            &files);
        QTest::keyClick(NameField(files), Qt::Key_Return);
    });
    QTest::mouseClick(ControlOf<QPushButton>(dialog, res::ControlId::ImportButton), Qt::LeftButton);
    EXPECT_EQ(seen.text.toStdString(), "ファイルが開けませんでした。");
    EXPECT_EQ(seen.caption.toStdString(), "OnBnClickedButtonImport");
    // A failed import leaves no file behind under the name with the added suffix.
    EXPECT_FALSE(QFile::exists(folder_.filePath("無い設定.csv")));
    // The field still holds the dialog's starting value, so nothing was half imported.
    EXPECT_EQ(dialog.Controls().Text(res::ControlId::ASetTimeEdit), "60") << "the panel is left as it was";
}

// Each filter shows the words the user knows, and "all files(*.*)" lists names without a dot
// too.
TEST_F(Files, FiltersShowTheirNamesAndAllFilesListsEveryFile)
{
    // One file for each filter, plus one without a dot to check that *.* still lists it.
    for (const char* name : {"saved.csv", "notes.txt", "README"}) {
        QFile file(folder_.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (operations::FileDialogKind kind : {operations::FileDialogKind::Open, operations::FileDialogKind::Save}) {
        QStringList shown, csvListed, allListed;
        int chosenAtStart = -1;
        ModalWatch watch([&](QWidget& modal) {
            auto& dialog = *qobject_cast<QFileDialog*>(&modal);
            // Qt's own widgets, found by their object names; a native dialog would have neither.
            auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
            ASSERT_NE(types, nullptr);
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < types->count(); ++i)
                shown.push_back(types->itemText(i));
            chosenAtStart = types->currentIndex();
            // Only enabled rows count, so a file the filter shows greyed out is taken as not
            // listed.
            auto listed = [list] {
                QStringList names;
                const QModelIndex folder = list->rootIndex();
                for (int row = 0; row < list->model()->rowCount(folder); ++row) {
                    const QModelIndex item = list->model()->index(row, 0, folder);
                    if (item.flags() & Qt::ItemIsEnabled)
                        names.push_back(item.data().toString());
                }
                names.sort();
                return names;
            };
            // The folder is read on Qt's own thread.
            EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains("saved.csv"); }));
            csvListed = listed();
            types->setFocus();
            // Down moves the filter from csv to "all files(*.*)", the second entry.
            QTest::keyClick(types, Qt::Key_Down);
            EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains("README"); }));
            allListed = listed();
        });
        files_.Choose(Request(kind, "ファイル"));
        // The kind's number marks which of the two dialogs a failure came from.
        const int k = static_cast<int>(kind);
        EXPECT_EQ(shown.join(u'|').toStdString(), "csv ﾌｧｲﾙ(*.csv)|all files(*.*)") << k;
        EXPECT_EQ(chosenAtStart, 0) << k;
        EXPECT_EQ(csvListed.join(u'|').toStdString(), "saved.csv") << k;
        // README is listed too, so "*.*" must match names without a dot.
        EXPECT_EQ(allListed.join(u'|').toStdString(), "README|notes.txt|saved.csv") << k;
    }
}

TEST_F(Files, PatternInTheNameFieldIsNoChoice)
{
    bool stayedOpen = false;
    ModalWatch watch([&stayedOpen](QWidget& modal) {
        auto& dialog = *qobject_cast<QFileDialog*>(&modal);
        // Return on a wildcard pattern must leave the dialog open rather than return a file named
        // by the pattern.
        QTest::keyClick(NameField(dialog), Qt::Key_Return);  // the name field still holds "*.csv"
        stayedOpen = dialog.isVisible();
        dialog.reject();
    });
    const auto chosen = files_.Choose(Request(operations::FileDialogKind::Save, "名前を付けて保存:エクスポート"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(chosen.has_value()) << (chosen ? *chosen : std::string{});
}

// Qt's own texts once the program's start-up has installed its Japanese translations.
class QtJapanese : public Files {
protected:
    void SetUp() override
    {
        Files::SetUp();
        // Installs the translations the program installs at start-up, on the running application.
        ASSERT_TRUE(InstallQtJapanese(*QCoreApplication::instance()));
    }
    void TearDown() override
    {
        // The other tests of this process meet Qt's texts as they were.
        for (QTranslator* translator :
             QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete translator;
        // Runs the Files check that the current directory did not move, after the translators are
        // gone.
        Files::TearDown();
    }
};

// A text as read, less its access key: "はい(&Y)" is shown as "はい(Y)" with Y underlined,
// as on a Japanese desktop.
QString WithoutAccessKey(QString text)
{
    // Drops a bracketed access key and then any remaining '&': "はい(&Y)" becomes "はい", and "&Open"
    // becomes "Open".
    static const QRegularExpression accessKey(QStringLiteral("\\(&[A-Za-z]\\)"));
    return text.remove(accessKey).remove(u'&');
}

// The labels, button texts, tool tips and column titles a user can see in a window, where
// they hold a Latin letter once the access keys and the file's `name` are gone.
QString LatinTexts(QWidget& window, const QString& name = {})
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList found;
    // The file's own name is cut out first, so "old.csv" in the overwrite question is not taken
    // for untranslated text.
    auto check = [&found, &name](const QString& where, QString text) {
        if (!name.isEmpty())
            text.remove(name);
        if (WithoutAccessKey(text).contains(latin))
            found.push_back(where + ": " + text);
    };
    // Only widgets the user could see in this window are checked; hidden parts of the dialog are
    // skipped.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            check(widget->objectName(), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            check(widget->objectName(), button->text());
        // Every visible widget's tool tip is checked; an empty one holds no letter and passes.
        check(widget->objectName() + " tool tip", widget->toolTip());
    }
    // Column titles of the file list come from the model, not from widgets, so they are checked
    // apart.
    for (QTreeView* view : window.findChildren<QTreeView*>())
        for (int column = 0; column < view->model()->columnCount(); ++column)
            check(QStringLiteral("column"), view->model()->headerData(column, Qt::Horizontal).toString());
    // An empty result means no Latin text was found; otherwise one line for each place found.
    return found.join(u'\n');
}

TEST_F(QtJapanese, MessageBoxButtonsAreJapanese)
{
    struct Case {
        operations::BoxButtons buttons;
        const char* texts;
    };
    for (const Case& c : {Case{operations::BoxButtons::YesNo, "はい|いいえ"}, Case{operations::BoxButtons::Ok, "OK"},
                          Case{operations::BoxButtons::YesNoCancel, "はい|いいえ|キャンセル"}}) {
        QStringList texts;
        ModalWatch watch([&texts](QWidget& modal) {
            auto& box = *qobject_cast<QMessageBox*>(&modal);
            // A fixed role order, so the joined texts do not depend on how the box lays its
            // buttons out.
            for (QMessageBox::StandardButton role :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (QAbstractButton* button = box.button(role))
                    texts.push_back(WithoutAccessKey(button->text()));
            // Clicks whichever button comes first only to close the box; the answer is not
            // checked.
            QTest::mouseClick(box.buttons().front(), Qt::LeftButton);
        });
        boxes_.Show("開始しますか?", "装置からの読み込み", c.buttons);
        EXPECT_EQ(texts.join(u'|').toStdString(), c.texts);
    }
}

TEST_F(QtJapanese, FileDialogsAndTheOverwriteQuestionAreJapanese)
{
    QFile existing(folder_.filePath("old.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    struct Case {
        operations::FileDialogKind kind;
        const char* accept;
    };
    for (const Case& c :
         {Case{operations::FileDialogKind::Open, "開く"}, Case{operations::FileDialogKind::Save, "保存"}}) {
        QStringList buttons;
        QString latin, question;
        ModalWatch watch([&](QWidget& modal) {
            auto& dialog = *qobject_cast<QFileDialog*>(&modal);
            // The push buttons' texts, access keys removed, must be just the accept button and
            // キャンセル.
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                buttons.push_back(WithoutAccessKey(button->text()));
            latin = LatinTexts(dialog);
            // The open dialog has no overwrite question, so its case ends after the reading.
            if (c.kind != operations::FileDialogKind::Save)
                return;
            NameField(dialog)->setText("old.csv");
            ModalWatch asked(
                [&question](QWidget& box) {
                    auto* message = qobject_cast<QMessageBox*>(&box);
                    ASSERT_NE(message, nullptr);
                    // The question names the file, so "old.csv" is left out of the Latin check.
                    question = LatinTexts(box, QStringLiteral("old.csv"));
                    QTest::mouseClick(message->button(QMessageBox::No), Qt::LeftButton);
                },
                &dialog);
            QTest::keyClick(NameField(dialog), Qt::Key_Return);
            // Fails if Return brought no overwrite question, which would leave question empty and
            // pass the check below by default.
            EXPECT_TRUE(asked.Seen());
        });
        files_.Choose(Request(c.kind, "名前を付けて保存:エクスポート"));
        EXPECT_EQ(buttons.join(u'|').toStdString(), std::string(c.accept) + "|キャンセル");
        EXPECT_EQ(latin.toStdString(), "");
        EXPECT_EQ(question.toStdString(), "");
    }
}

}  // namespace
}  // namespace quivo::ui
