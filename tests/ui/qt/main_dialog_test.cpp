// The main dialog's behaviour: start state, the user's clicks and selections, ending the
// dialog, the about box, the port list, the start-up directory and the serial link.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <set>

#include "quivo_version.h"
#include "res/menu_commands.h"
#include "sim/simulated_unit.h"
#include "tests/operations/operation_harness.h"
#include "tests/panel/panel_cases.h"
#include "tests/support/state_folder.h"
#include "tests/ui/qt/dialog_fixture.h"
#include "tests/ui/qt/modal_watch.h"
#include "ui/qt/about_dlg.h"
#include "ui/qt/job_start_dlg.h"
#include "ui/qt/preview_window.h"
#include "ui/qt/report_texts_dlg.h"
#include "ui/qt/scrolled_page.h"
#include "ui/qt/seismic_class_dlg.h"

namespace quivo::panel::cases {

// The shared panel cases, run on the dialog's real widgets.
struct DialogPanelFactory {
    // Builds the panel for the shared cases from a real dialog.
    static std::shared_ptr<Panel> Make()
    {
        auto dialog = std::make_shared<ui::CQuivoDlg>();
        // The aliasing constructor points the result at the dialog's Controls() but shares
        // ownership of the whole dialog. The dialog therefore lives exactly as long as the panel
        // pointer.
        return std::shared_ptr<Panel>(dialog, &dialog->Controls());
    }
};
// Runs every PanelRules case against the widget-backed panel.
INSTANTIATE_TYPED_TEST_SUITE_P(QtWidgets, PanelRules, DialogPanelFactory);

}  // namespace quivo::panel::cases

namespace quivo::ui {
namespace {

using res::ControlId;
using testing::ControlOf;
using testing::ModalWatch;

TEST(MainDialog, StartStateOnTheWidgets)
{
    CQuivoDlg dialog;
    // The relay, buzzer and record check boxes as the dialog first shows them.
    for (auto [id, ticked] : std::vector<std::pair<ControlId, bool>>{{ControlId::ARelayCheck, true},
                                                                     {ControlId::BRelayCheck, false},
                                                                     {ControlId::CRelayCheck, false},
                                                                     {ControlId::BuzzerCheck, true},
                                                                     {ControlId::RecordCheck, true}})
        EXPECT_EQ(ControlOf<QCheckBox>(dialog, id)->isChecked(), ticked) << static_cast<int>(id);
    // Each list's shown text at start, compared as displayed text rather than as an index.
    for (auto [id, shown] :
         std::vector<std::pair<ControlId, const char*>>{{ControlId::AIntensityList, "4.5"},
                                                        {ControlId::BIntensityList, "2.5"},
                                                        {ControlId::CIntensityList, "1.4"},
                                                        {ControlId::RecordStartList, "2.5"},
                                                        {ControlId::RecordEndList, "1.0"},
                                                        {ControlId::AContinuationList, "1"},
                                                        {ControlId::BContinuationList, "1"},
                                                        {ControlId::CContinuationList, "1"},
                                                        {ControlId::AMillisecondList, "0"},
                                                        {ControlId::BMillisecondList, "0"},
                                                        {ControlId::CMillisecondList, "0"},
                                                        {ControlId::AOffList, "停止ボタンが押されたらリレーOFF"},
                                                        {ControlId::BOffList, "停止ボタンが押されたらリレーOFF"},
                                                        {ControlId::COnList, "A警報リレーがONの後"},
                                                        {ControlId::COffList, "停止ボタンが押されたらリレーOFF"},
                                                        {ControlId::BuzzerConditionList, "A警報リレーがONの間"}})
        EXPECT_EQ(ControlOf<QComboBox>(dialog, id)->currentText().toStdString(), shown) << static_cast<int>(id);
    for (ControlId id :
         {ControlId::ASetTimeEdit, ControlId::BSetTimeEdit, ControlId::CSetTimeEdit, ControlId::BuzzerSetTimeEdit})
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, id)->text(), QStringLiteral("60")) << static_cast<int>(id);

    // The numeric control ids expected to be disabled at start. The comparison is a set
    // comparison, so order is irrelevant, but any extra or missing disabled control fails.
    const std::set<int> disabled = {1068, 1067, 1020, 1022, 1023, 1025, 1071, 1070, 1030, 1035,
                                    1037, 1073, 1072, 1040, 1075, 1074, 1050, 1052, 1054, 1064};
    std::set<int> found;
    // Only widgets carrying a controlId property count, so layout and helper widgets are ignored.
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (widget->property("controlId").isValid() && !widget->isEnabled())
            found.insert(widget->property("controlId").toInt());
    EXPECT_EQ(found, disabled);
    EXPECT_FALSE(dialog.windowIcon().isNull());
}

TEST(MainDialog, OpensWithTheFocusOnThePortList)
{
    CQuivoDlg dialog;
    dialog.show();
    // Waiting for activation is needed because the application's focus widget is only set once the
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Control(ControlId::PortList));
}

TEST(MainDialog, UseBoxClicksAndConditionChoicesRunTheOptionRules)
{
    CQuivoDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    panel::Panel& panel = dialog.Controls();

    // Ticking B enables its intensity list, but its set-time edit stays disabled until the B off
    // list picks a timed choice.
    QTest::mouseClick(ControlOf<QCheckBox>(dialog, ControlId::BRelayCheck), Qt::LeftButton);
    EXPECT_EQ(panel.Checked(ControlId::BRelayCheck), 1);
    EXPECT_TRUE(panel.Enabled(ControlId::BIntensityList));
    EXPECT_FALSE(panel.Enabled(ControlId::BSetTimeEdit));

    // Arrow keys on a closed list change its choice as the user's pick does.
    auto* off = ControlOf<QComboBox>(dialog, ControlId::BOffList);
    off->setFocus();
    // One Down on a closed list moves its choice from index 0 to 1 and runs the same rule as a
    // mouse pick, enabling the B set-time edit and spin.
    QTest::keyClick(off, Qt::Key_Down);
    EXPECT_EQ(panel.Selection(ControlId::BOffList), 1);
    EXPECT_TRUE(panel.Enabled(ControlId::BSetTimeEdit));
    EXPECT_TRUE(panel.Enabled(ControlId::BSetTimeSpin));

    auto* buzzer = ControlOf<QComboBox>(dialog, ControlId::BuzzerConditionList);
    buzzer->setFocus();
    // Two steps down from the buzzer condition's start choice reach one that enables the buzzer
    // set-time edit.
    QTest::keyClick(buzzer, Qt::Key_Down);
    QTest::keyClick(buzzer, Qt::Key_Down);
    EXPECT_TRUE(panel.Enabled(ControlId::BuzzerSetTimeEdit));

    // The record box starts ticked, so this click unticks it and the record start list goes
    // disabled.
    QTest::mouseClick(ControlOf<QCheckBox>(dialog, ControlId::RecordCheck), Qt::LeftButton);
    EXPECT_FALSE(panel.Enabled(ControlId::RecordStartList));
}

TEST(MainDialog, ToolTipsShowOnlyOverEnabledControls)
{
    CQuivoDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Sends a ToolTip help event at (2, 2) inside the widget. Returns the tooltip text if one
    // became visible, else an empty string.
    auto hover = [](QWidget* widget) {
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string{};
    };
    EXPECT_EQ(hover(dialog.Control(ControlId::ASetTimeEdit)), "") << "disabled at start";
    // After enabling through the panel, the same hover now shows the edit's range.
    dialog.Controls().SetEnabled(ControlId::ASetTimeEdit, true);
    EXPECT_EQ(hover(dialog.Control(ControlId::ASetTimeEdit)), "0~604800");
    EXPECT_EQ(hover(dialog.Control(ControlId::GetPortButton)), "PCに接続しているポート(COM)を取得します");
    // Hiding the tooltip keeps it from carrying into later tests in the same process.
    QToolTip::hideText();
}

TEST(MainDialog, SelectionsSetByCodeRunNoRule)
{
    CQuivoDlg dialog;
    // Unlike the arrow key in the earlier test, choosing index 1 from code leaves the matching
    // set-time edit disabled.
    dialog.Controls().SetSelection(ControlId::AOffList, 1);
    EXPECT_FALSE(dialog.Controls().Enabled(ControlId::ASetTimeEdit));
}

TEST(MainDialog, EscapeEndsTheDialogAtOnceFromAnyControl)
{
    CQuivoDlg dialog;
    bool quitAsked = false;
    dialog.SetClickHandler(ControlId::QuitButton, [&] { quitAsked = true; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QWidget* list = dialog.Control(ControlId::AIntensityList);
    // Focus sits on a combo box, which shows that the list does not consume Escape before the
    // dialog sees it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Escape rejects the dialog directly, without going through the quit button's handler.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(quitAsked);
}

TEST(MainDialog, EnterPressesTheQuitButton)
{
    struct Case {
        const char* name;
        bool withHandler;
        bool visibleAfter;
    };
    for (const Case& c :
         {Case{"default_asks_then_ends_the_dialog", false, false}, Case{"handler_decides", true, true}}) {
        CQuivoDlg dialog;
        operations::testing::ScriptedBoxes boxes;
        operations::testing::ScriptedFiles files;
        // The single scripted answer, No, declines the write, and the dialog still ends as
        // Accepted.
        boxes.answers = {operations::BoxAnswer::No};
        dialog.SetDialogServices(boxes, files);
        int handled = 0;
        if (c.withHandler)
            dialog.SetClickHandler(ControlId::QuitButton, [&] { ++handled; });
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* list = dialog.Control(ControlId::PortList);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(dialog.isVisible(), c.visibleAfter) << c.name;
        EXPECT_EQ(handled, c.withHandler ? 1 : 0) << c.name;
        if (!c.withHandler) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
            ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
            EXPECT_EQ(boxes.shown[0].text, "終了前に装置への書き込みを行いますか?") << c.name;
        }
    }
}

TEST(MainDialog, HasNoCloseBoxAndCannotBeResized)
{
    CQuivoDlg dialog;

    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // Equal minimum and maximum sizes fix the dialog's size, which is how the test checks it
    // cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST(MainDialog, DeviceButtonsRunTheirHandlers)
{
    CQuivoDlg dialog;
    std::vector<int> clicked;
    for (ControlId id :
         {ControlId::DownloadButton, ControlId::UploadButton, ControlId::ATestRunButton, ControlId::ImportButton})
        dialog.SetClickHandler(id, [&clicked, id] { clicked.push_back(static_cast<int>(id)); });
    for (ControlId id :
         {ControlId::DownloadButton, ControlId::UploadButton, ControlId::ATestRunButton, ControlId::ImportButton})
        QTest::mouseClick(ControlOf<QPushButton>(dialog, id), Qt::LeftButton);
    // Each button's numeric control id in click order, so the test also pins those numbers.
    EXPECT_EQ(clicked, (std::vector<int>{1009, 1010, 1049, 1007}));
}

// Joins the non-empty label texts with "|". It serves only as a failure message listing what the
// box shows.
std::string AboutBoxText(QWidget& box)
{
    std::string texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts += label->text().toStdString() + "|";
    return texts;
}

// The name line is exactly the release's; the build's full version stands on a line of its own.
TEST(AboutBox, ShowsNameVersionIconAndOk)
{
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("バージョン情報 Quivo"));
    const QLabel* version = nullptr;
    const QLabel* build = nullptr;
    const QLabel* icon = nullptr;
    // A label may match more than one role. The last match wins for each.
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Tremolux 設定, Version 1.0"))
            version = label;
        if (label->text() == QString::fromUtf8(kQuivoVersion))
            build = label;
        if (!label->pixmap().isNull())
            icon = label;
    }
    ASSERT_NE(version, nullptr) << AboutBoxText(about);
    EXPECT_NE(build, nullptr) << AboutBoxText(about);
    // Plain text keeps the version line from being read as rich text. It has no buddy either.
    EXPECT_EQ(version->textFormat(), Qt::PlainText);
    EXPECT_EQ(version->buddy(), nullptr);
    ASSERT_NE(icon, nullptr);
    const auto buttons = about.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("OK"));
    // The single OK button is the default, so Enter also closes the box.
    EXPECT_TRUE(buttons.front()->isDefault());
    about.show();
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutBox, OpensFromTheWindowMenuAndTheAboutCommand)
{
    CQuivoDlg dialog;
    std::vector<QAction*> items;
    for (QAction* action : dialog.SystemMenu().actions())
        if (!action->isSeparator())
            items.push_back(action);
    // The about item first; the preview's and others beside it.
    ASSERT_GE(items.size(), 2u);
    // The about item leads the window menu; at least one tool item stands beside it.
    EXPECT_EQ(items.front()->text(), QStringLiteral("バージョン情報 Quivo(&A)..."));
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const QAction* item) { return item->text() == QStringLiteral("動作図..."); }));

    // True when the modal window raised during trigger is a CAboutDlg.
    auto opensAbout = [](const std::function<void()>& trigger) {
        bool about = false;
        ModalWatch watch([&about](QWidget& modal) { about = qobject_cast<CAboutDlg*>(&modal) != nullptr; });
        trigger();
        return about;
    };
    EXPECT_TRUE(opensAbout([&] { items.front()->trigger(); }));
    // Two different system command numbers both open the about box. The third below opens no modal
    // window.
    EXPECT_TRUE(opensAbout([&] { dialog.OnSysCommand(0x0010); }));
    EXPECT_TRUE(opensAbout([&] { dialog.OnSysCommand(0x001F); }));

    ModalWatch none([](QWidget&) {}, nullptr, false);
    dialog.OnSysCommand(0x0020);
    EXPECT_FALSE(none.Seen());
}

// 「ツール」 in the menu bar holds the dialog's tools in order, each running its command; the
// template's page keeps its size below the bar, and the window menu keeps its items.
TEST(MainDialog, MenuBarHoldsTheToolsInOrderEachRunningItsCommand)
{
    CQuivoDlg dialog;
    dialog.show();
    const QList<QAction*> menus = dialog.MenuBar().actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ツール"));
    const QList<QAction*> items = menus[0]->menu()->actions();
    std::vector<std::pair<std::string, unsigned>> shown;
    for (const QAction* item : items)
        shown.emplace_back(item->text().toStdString(), item->data().toUInt());
    // Each item is paired with the command number stored in its data, which is what ChooseCommand
    // in the operation harness matches on.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, unsigned>>{{"作業を開始...", res::IDM_JOB_START},
                                                                    {"作業の状況", res::IDM_JOB_STATUS},
                                                                    {"動作図...", res::IDM_PREVIEW},
                                                                    {"報告書を作成...", res::IDM_REPORT},
                                                                    {"作業記録...", res::IDM_RECORD}}));
    // Guards the items[0] to items[4] accesses below, in case the comparison above failed.
    ASSERT_EQ(items.size(), 5);

    // The class of the modal window the item opens; empty for none.
    const auto opens = [](QAction* item) {
        std::string seen;
        // Records the class name of whichever modal window the trigger raises. It stays empty if
        // none appears.
        ModalWatch watch([&seen](QWidget& modal) { seen = modal.metaObject()->className(); }, nullptr, false,
                         std::chrono::seconds(2));
        item->trigger();
        return seen;
    };
    // A job may be open in the user's state folder: the start is asked only where none is.
    const QTemporaryDir state;
    // For the rest of the test a scratch state folder stands in for the user's, so no job already
    // open there can change what 作業を開始... does.
    const quivo::testing::ScratchStateFolder folder(state.path().toStdString());
    EXPECT_EQ(opens(items[0]), CJobStartDlg::staticMetaObject.className()) << "作業を開始... asks the job's details";
    EXPECT_FALSE(dialog.Checklist().isVisible());
    // The status item shows the checklist without a modal window, so visibility is checked
    // directly.
    items[1]->trigger();
    EXPECT_TRUE(dialog.Checklist().isVisible()) << "作業の状況 brings the checklist forward";
    EXPECT_EQ(dialog.findChild<CPreviewDlg*>(), nullptr);
    // The preview is found as a child of the dialog rather than as a modal window.
    items[2]->trigger();
    EXPECT_NE(dialog.findChild<CPreviewDlg*>(), nullptr) << "動作図... opens the preview";
    EXPECT_EQ(opens(items[3]), CReportTextsDlg::staticMetaObject.className())
        << "報告書を作成... asks the report's texts";
    EXPECT_EQ(opens(items[4]), "") << "作業記録... opens no dialog of this one's";

    EXPECT_EQ(dialog.height(),
              dialog.MenuBar().sizeHint().height() + dialog.Control(ControlId::QuitButton)->parentWidget()->height());
    std::vector<std::string> windowMenu;
    for (const QAction* action : dialog.SystemMenu().actions())
        if (!action->isSeparator())
            windowMenu.push_back(action->text().toStdString());
    EXPECT_EQ(windowMenu,
              (std::vector<std::string>{"バージョン情報 Quivo(&A)...", "動作図...", "報告書を作成...", "作業記録..."}));
}

TEST(MainDialog, SeismicClassButtonOpensTheSameTableEachTime)
{
    CQuivoDlg dialog;
    for (int press = 0; press < 2; ++press) {
        // Starting at -1 makes a press that opens no CSeismicClassDlg fail, not pass silently.
        int rows = -1;
        ModalWatch watch([&rows](QWidget& modal) {
            if (auto* classes = qobject_cast<CSeismicClassDlg*>(&modal))
                rows = classes->List().rowCount();
        });
        QTest::mouseClick(ControlOf<QPushButton>(dialog, ControlId::SeismicClassButton), Qt::LeftButton);
        EXPECT_EQ(rows, 10) << "press " << press;
    }
}

TEST(MainDialog, PortListKeepsThePinnedPortFirstAndTheChoiceOnEveryRefill)
{
    // The first argument is a pinned port and the second its description.
    CQuivoDlg dialog("/dev/pts/quivo-test", "デモ用の模擬装置");
    panel::Panel& panel = dialog.Controls();
    auto* list = ControlOf<QComboBox>(dialog, ControlId::PortList);
    EXPECT_EQ(list->itemText(0), QStringLiteral("/dev/pts/quivo-test"));
    EXPECT_EQ(panel.Selection(ControlId::PortList), 0);
    EXPECT_EQ(panel.Text(ControlId::PortList), "/dev/pts/quivo-test");

    const int count = list->count();
    // The last entry is chosen before the refresh, so the test can see whether the choice survives
    // it.
    list->setCurrentIndex(count - 1);
    QTest::mouseClick(ControlOf<QPushButton>(dialog, ControlId::GetPortButton), Qt::LeftButton);
    EXPECT_EQ(list->itemText(0), QStringLiteral("/dev/pts/quivo-test"));
    EXPECT_EQ(list->count(), count);
    // The count did not change, so the same index still names the same port.
    EXPECT_EQ(panel.Selection(ControlId::PortList), count - 1);  // no port appeared: the choice stays
    EXPECT_EQ(panel.ItemDescriptions(ControlId::PortList).front(), "デモ用の模擬装置");
    list->setCurrentIndex(0);
    // The list's tooltip follows the selected entry's description.
    EXPECT_EQ(list->toolTip(), QStringLiteral("デモ用の模擬装置"));
}

// The test screen holds the whole dialog: it shows without scroll bars. A page larger than
// the screen (as the template at 150 % on a laptop) leaves a dialog inside the screen's
// available area whose bars bring its farthest control into view.
TEST(MainDialogFit, ScrollBarsOnlyWhereTheScreenCannotHoldThePage)
{
    CQuivoDlg whole;
    whole.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&whole));
    const auto* wholeArea = whole.findChild<QScrollArea*>();
    ASSERT_NE(wholeArea, nullptr);
    EXPECT_FALSE(wholeArea->verticalScrollBar()->isVisible());
    EXPECT_FALSE(wholeArea->horizontalScrollBar()->isVisible());
    // NoFocus keeps Tab from stopping on the scroll area between controls.
    EXPECT_EQ(wholeArea->focusPolicy(), Qt::NoFocus);

    QDialog dialog;
    QWidget& page = ScrolledPage(dialog);
    // A page far larger than any test screen, with a button placed near its bottom-right corner at
    // (3900, 2950).
    page.setFixedSize(4000, 3000);
    auto* farthest = new QPushButton(QStringLiteral("end"), &page);
    farthest->setGeometry(3900, 2950, 80, 30);
    // The fitted dialog stays inside the screen's available area and at a fixed size, leaving the
    // scroll area to reach the rest.
    FitToScreen(dialog, page);
    const QRect available = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.width(), available.width());
    EXPECT_LE(dialog.height(), available.height());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Lets the pending layout run so the scroll bars' visibility is settled before it is read.
    QCoreApplication::processEvents();
    auto* area = dialog.findChild<QScrollArea*>();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    // Adding page.pos() moves the button's geometry into viewport coordinates. At the start the
    // page sits at the viewport's origin, so a button at (3900, 2950) lies far outside it.
    EXPECT_FALSE(area->viewport()->rect().contains(farthest->geometry().translated(page.pos())));
    area->ensureWidgetVisible(farthest);
    EXPECT_TRUE(area->viewport()->rect().contains(farthest->geometry().translated(page.pos())));
}

TEST(MainDialog, StartDirectoryIsCapturedOnceWhateverItsLength)
{
    const QString before = QDir::currentPath();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // Deeper than the 255 characters a fixed buffer would hold.
    QString deep = scratch.path();
    // Each append adds 17 UTF-16 units, and the loop stops only once the path exceeds 300.
    while (deep.size() <= 300)
        deep += QStringLiteral("/ディレクトリ_directory");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QDir::setCurrent(deep));
    CQuivoDlg dialog;
    // The current directory is restored right after construction. WorkDir can only match the deep
    // path if the dialog captured it while being built.
    ASSERT_TRUE(QDir::setCurrent(before));
    // The canonical form resolves any symbolic links in the temporary path, and the dialog's
    // directory ends with a slash.
    EXPECT_EQ(dialog.WorkDir(), (QDir(deep).canonicalPath() + "/").toStdString());
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST(MainDialog, DestructionClosesTheSerialPort)
{
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.Start());
    platform::PortConfig config;
    config.portName = unit.DevicePath();
    {
        CQuivoDlg dialog(unit.DevicePath());
        ASSERT_TRUE(dialog.Port().OpenPort(config));
        link::SerialPort other;
        // While the dialog holds the device, a second SerialPort cannot open it.
        EXPECT_FALSE(other.OpenPort(config)) << "the dialog's port holds the device";
        other.ClosePort();
    }
    link::SerialPort after;
    // Succeeds only if destroying the dialog released the device.
    EXPECT_TRUE(after.OpenPort(config));
    after.ClosePort();
}

}  // namespace
}  // namespace quivo::ui
