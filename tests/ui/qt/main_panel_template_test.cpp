// The main dialog's controls as template 102 lays them out: ids, kinds, texts, items,
// tab order, labels, accessible names, tooltips, font and size.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "panel/panel_template.h"
#include "tests/ui/qt/dialog_fixture.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/num_edit.h"
#include "ui/qt/spin_button_ctrl.h"
#include "ui/qt/template_widgets.h"

namespace quivo::ui {
namespace {

using res::ControlId;
using testing::ControlOf;

// Converts a Qt string to a UTF-8 std::string, so gtest can compare it with the UTF-8 literals in
// this file and print it readably in failure messages.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// One row of the expected control table. kind must match metaObject()->className(), which gives
// the fully qualified name, so the custom widgets are listed with their namespace.
struct ControlCase {
    int id;
    const char* kind;
    const char* text;  // button and check box caption; empty for the others
};

// Every widget that carries a controlId property, in template order. The first test requires the
// dialog's count of such widgets to equal this vector's size, so a control added to or removed
// from the template needs a row added or removed here. Run and stop captions repeat because each
// test pair has its own id.
const std::vector<ControlCase> kControls = {
    {1, "QPushButton", "終了"},
    {1006, "QComboBox", ""},
    {1062, "QPushButton", "ポート取得"},
    {1009, "QPushButton", "装置からの読み込み"},
    {1010, "QPushButton", "装置への書き込み"},
    {1014, "QPushButton", "PCモード解除"},
    {1011, "QCheckBox", "A警報リレーを使用する"},
    {1012, "QComboBox", ""},
    {1013, "QComboBox", ""},
    {1015, "QComboBox", ""},
    {1067, "quivo::ui::CNumEdit", ""},
    {1068, "quivo::ui::CSpinButtonCtrl", ""},
    {1020, "QComboBox", ""},
    {1021, "QCheckBox", "B警報リレーを使用する"},
    {1022, "QComboBox", ""},
    {1023, "QComboBox", ""},
    {1025, "QComboBox", ""},
    {1070, "quivo::ui::CNumEdit", ""},
    {1071, "quivo::ui::CSpinButtonCtrl", ""},
    {1030, "QComboBox", ""},
    {1031, "QCheckBox", "C解除リレーを使用する"},
    {1032, "QComboBox", ""},
    {1033, "QComboBox", ""},
    {1035, "QComboBox", ""},
    {1037, "QComboBox", ""},
    {1072, "quivo::ui::CNumEdit", ""},
    {1073, "quivo::ui::CSpinButtonCtrl", ""},
    {1040, "QComboBox", ""},
    {1042, "QCheckBox", "ブザーを使用する"},
    {1048, "QComboBox", ""},
    {1074, "quivo::ui::CNumEdit", ""},
    {1075, "quivo::ui::CSpinButtonCtrl", ""},
    {1007, "QPushButton", "インポート"},
    {1008, "QPushButton", "エクスポート"},
    {1049, "QPushButton", "実行"},
    {1050, "QPushButton", "停止"},
    {1051, "QPushButton", "実行"},
    {1052, "QPushButton", "停止"},
    {1053, "QPushButton", "実行"},
    {1054, "QPushButton", "停止"},
    {1063, "QPushButton", "実行"},
    {1064, "QPushButton", "停止"},
    {1057, "QLineEdit", ""},
    {1058, "QPushButton", "計測最大震度クリア"},
    {1047, "QCheckBox", "記録動作を使用する"},
    {1055, "QComboBox", ""},
    {1056, "QComboBox", ""},
    {1060, "QTableWidget", ""},
    {1059, "QPushButton", "履歴消去"},
    {1061, "QPushButton", "震度階級"},
};

// Builds the 70 intensity item texts in descending tenths. Integer division gives the whole digit
// and modulo gives the decimal. For example, i=0 gives tenths 79 and "7.9", i=34 gives 45 and
// "4.5", and i=69 gives 10 and "1.0", the last item.
std::vector<std::string> IntensityTexts()
{
    std::vector<std::string> texts;
    for (int i = 0; i < 70; ++i) {
        const int tenths = 79 - i;
        texts.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    }
    return texts;
}

// These choices are shared by the A and B off lists, 1015 and 1025. List 1037 holds only the first
// two and is spelled out separately below.
const std::vector<std::string> kOffConditions = {"停止ボタンが押されたらリレーOFF", "設定時間が経過したらリレーOFF",
                                                 "震度がC解除の動作条件まで下がったらリレーOFF"};

// Maps each fixed drop-down list id to its exact items in order. Both the bare-template test and
// the full-dialog test iterate this map. The port list 1006 is absent because the bare test
// instead checks that it starts empty.
std::map<int, std::vector<std::string>> ExpectedItems()
{
    const auto intensity = IntensityTexts();
    const std::vector<std::string> seconds = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const std::vector<std::string> milliseconds = {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900"};
    return {
        {1012, intensity},
        {1022, intensity},
        {1032, intensity},
        {1055, intensity},
        {1056, intensity},
        {1013, seconds},
        {1023, seconds},
        {1033, seconds},
        {1020, milliseconds},
        {1030, milliseconds},
        {1040, milliseconds},
        {1015, kOffConditions},
        {1025, kOffConditions},
        {1035, {"A警報リレーがONの後", "B警報リレーがONの後"}},
        {1037, {"停止ボタンが押されたらリレーOFF", "設定時間が経過したらリレーOFF"}},
        {1048,
         {"A警報リレーがONの間", "B警報リレーがONの間", "A警報リレーがONになってから設定時間",
          "B警報リレーがONになってから設定時間"}},
    };
}

// Constructs a complete CQuivoDlg for each test, so every TEST_F sees the dialog after its
// constructor has run. The MainPanelTemplateAlone test instead builds only the template onto a
// plain QDialog.
class MainPanelTemplate : public ::testing::Test {
protected:
    CQuivoDlg dialog_;
};

TEST_F(MainPanelTemplate, EveryControlHasItsIdKindAndText)
{
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Tremolux 設定"));
    // Labels and internal child widgets have no controlId property, so this count catches a
    // control missing from kControls as well as one missing from the dialog.
    int controls = 0;
    for (QWidget* widget : dialog_.findChildren<QWidget*>())
        controls += widget->property("controlId").isValid() ? 1 : 0;
    EXPECT_EQ(controls, static_cast<int>(kControls.size()));

    for (const ControlCase& c : kControls) {
        QWidget* widget = dialog_.Control(static_cast<ControlId>(c.id));
        // ASSERT rather than EXPECT, because the lines after it dereference the widget.
        ASSERT_NE(widget, nullptr) << c.id;
        EXPECT_STREQ(widget->metaObject()->className(), c.kind) << c.id;
        // Object names follow the id, so control 1062 must be named "control1062".
        EXPECT_EQ(widget->objectName(), QStringLiteral("control%1").arg(c.id));
        // QAbstractButton covers both push buttons and check boxes, so only their captions are
        // compared. The empty text of every other row is never checked.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(Utf8(button->text()), c.text) << c.id;
        }
    }
    auto* quit = ControlOf<QPushButton>(dialog_, ControlId::QuitButton);
    EXPECT_TRUE(quit->isDefault());
    // Every push button other than quit must not be the default, so exactly one default button
    // exists.
    for (QPushButton* button : dialog_.findChildren<QPushButton*>())
        EXPECT_EQ(button->isDefault(), button == quit) << Utf8(button->text());
}

TEST(MainPanelTemplateAlone, ListsHoldTheirItemsBeforeAnyStartUpCode)
{
    QDialog bare;
    // BuildTemplate runs without any of the dialog class's start-up code, so the items counted
    // here come from the template alone.
    const TemplateControls controls = BuildTemplate(bare, res::MainPanelTemplate());
    for (const auto& [id, items] : ExpectedItems()) {
        auto* list = qobject_cast<QComboBox*>(controls.at(id));
        ASSERT_NE(list, nullptr) << id;
        EXPECT_EQ(list->count(), static_cast<int>(items.size())) << id;
        // An index of -1 means no item is selected yet; selecting one is left to later code.
        EXPECT_EQ(list->currentIndex(), -1) << id;
    }
    EXPECT_EQ(qobject_cast<QComboBox*>(controls.at(1006))->count(), 0);
}

TEST_F(MainPanelTemplate, DropListsArePickOnlyAndHoldTheirItems)
{
    for (const auto& [id, items] : ExpectedItems()) {
        auto* list = ControlOf<QComboBox>(dialog_, static_cast<ControlId>(id));
        ASSERT_NE(list, nullptr) << id;
        // Lists must not be editable, so only the listed values can be chosen.
        EXPECT_FALSE(list->isEditable()) << id;
        std::vector<std::string> shown;
        for (int i = 0; i < list->count(); ++i)
            shown.push_back(Utf8(list->itemText(i)));
        // Comparing whole vectors makes a reordered, missing or extra item fail, not only a wrong
        // count.
        EXPECT_EQ(shown, items) << id;
    }
    // The landmarks the panel's positions rely on.
    auto* intensity = ControlOf<QComboBox>(dialog_, ControlId::AIntensityList);
    // Each index follows the 79 - i rule. For example, index 54 gives 25 and "2.5", and index 65
    // gives 14 and "1.4".
    for (auto [index, text] :
         std::vector<std::pair<int, const char*>>{{0, "7.9"}, {34, "4.5"}, {54, "2.5"}, {65, "1.4"}, {69, "1.0"}})
        EXPECT_EQ(Utf8(intensity->itemText(index)), text);
}

TEST_F(MainPanelTemplate, EditsAndListsHaveTheirStyles)
{
    for (ControlId id :
         {ControlId::ASetTimeEdit, ControlId::BSetTimeEdit, ControlId::CSetTimeEdit, ControlId::BuzzerSetTimeEdit}) {
        // The four set-time edits must be right-aligned and editable.
        auto* edit = ControlOf<CNumEdit>(dialog_, id);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
        EXPECT_FALSE(edit->isReadOnly());
    }
    // The maximum-intensity box is display only: read-only, centred, and empty until code writes a
    // value.
    auto* maximum = ControlOf<QLineEdit>(dialog_, ControlId::MaxIntensityBox);
    EXPECT_TRUE(maximum->isReadOnly());
    EXPECT_TRUE(maximum->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(maximum->text().isEmpty());

    auto* history = ControlOf<QTableWidget>(dialog_, ControlId::HistoryList);
    // ASSERT, because the loop below indexes columns 0 to 2 and would get null header items if
    // there were fewer columns.
    ASSERT_EQ(history->columnCount(), 3);
    EXPECT_TRUE(history->showGrid());
    EXPECT_EQ(history->rowCount(), 0);
    EXPECT_FALSE(history->isSortingEnabled());
    const std::vector<std::pair<QString, int>> columns = {
        {QStringLiteral("番号"), 50}, {QStringLiteral("最大震度"), 80}, {QStringLiteral("動作履歴"), 80}};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(history->horizontalHeaderItem(column)->text(), columns[column].first);
        // sectionSize reports widths in pixels, so these widths are pixels, not dialog units.
        EXPECT_EQ(history->horizontalHeader()->sectionSize(column), columns[column].second);
        EXPECT_TRUE(history->horizontalHeaderItem(column)->textAlignment() & Qt::AlignLeft);
    }
}

TEST_F(MainPanelTemplate, SpinsSitAtTheRightEdgeOfTheirFieldsAndTakeNoFocus)
{
    // The panel's own field table supplies each edit, spin and range, so the template and the
    // panel logic must agree on them.
    for (const panel::SetTimeField& field : panel::SetTimeFields()) {
        auto* spin = ControlOf<CSpinButtonCtrl>(dialog_, field.spin);
        auto* edit = ControlOf<CNumEdit>(dialog_, field.edit);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->Buddy(), edit);
        // QRect::right() is left + width - 1, so right() + 1 puts the spin flush against the edit.
        // An edit at x=100 with width 50 has right 149, so the spin's left must be 150.
        EXPECT_EQ(spin->geometry().left(), edit->geometry().right() + 1);
        EXPECT_EQ(spin->geometry().top(), edit->geometry().top());
        EXPECT_EQ(spin->geometry().height(), edit->geometry().height());
        // Without focus the spins drop out of the Tab chain, which is why ids 1068, 1071, 1073 and
        // 1075 are absent from the expected tab order.
        EXPECT_EQ(spin->focusPolicy(), Qt::NoFocus);
        // The spin's limits and the edit's m_nMin and m_nMax must both equal the field's range, so
        // stepping and typing accept the same values.
        EXPECT_EQ(spin->Lower(), field.min);
        EXPECT_EQ(spin->Upper(), field.max);
        EXPECT_EQ(edit->m_nMin, field.min);
        EXPECT_EQ(edit->m_nMax, field.max);
    }
}

TEST_F(MainPanelTemplate, TabOrderFollowsTheTemplate)
{
    // The expected order starts at the port list. The quit button 1 comes after 1061 and before
    // the history table 1060, and 1037, 1063 and 1064 come last. No spin id appears.
    const std::vector<int> expected = {1006, 1062, 1009, 1010, 1014, 1011, 1012, 1013, 1015, 1067, 1020, 1021,
                                       1022, 1023, 1025, 1070, 1030, 1031, 1032, 1033, 1035, 1072, 1040, 1042,
                                       1048, 1074, 1007, 1008, 1049, 1050, 1051, 1052, 1053, 1054, 1057, 1058,
                                       1047, 1055, 1056, 1059, 1061, 1,    1060, 1037, 1063, 1064};
    EXPECT_EQ(testing::TabOrderFrom(dialog_.Control(ControlId::PortList)), expected);
    // Tab leaves the lists instead of walking their cells.
    EXPECT_FALSE(ControlOf<QTableWidget>(dialog_, ControlId::HistoryList)->tabKeyNavigation());
}

// The label a control reads after: the nearest label on its left within its row.
QString LabelBefore(const CQuivoDlg& dialog, const QWidget& control)
{
    // A label qualifies when its vertical centre lies within the control's top-to-bottom band and
    // its right edge lies strictly left of the control. Among qualifying labels, the one with the
    // largest right edge wins. An empty QString means no label qualified.
    const QRect place = control.geometry();
    const QLabel* nearest = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        const QRect at = label->geometry();
        const bool sameRow = at.center().y() >= place.top() && at.center().y() <= place.bottom();
        if (sameRow && at.right() < place.left() && (nearest == nullptr || at.right() > nearest->geometry().right()))
            nearest = label;
    }
    return nearest == nullptr ? QString() : nearest->text();
}

TEST_F(MainPanelTemplate, EachControlReadsAfterItsLabel)
{
    const std::vector<std::pair<ControlId, const char*>> cases = {
        {ControlId::PortList, "ポート："},
        {ControlId::AIntensityList, "ONになる条件：  A警報震度"},
        {ControlId::AContinuationList, "以上が"},
        {ControlId::AOffList, "OFFになる条件："},
        {ControlId::ASetTimeEdit, "設定時間："},
        {ControlId::AMillisecondList, "秒"},
        {ControlId::BIntensityList, "ONになる条件：  B警報震度"},
        {ControlId::BContinuationList, "以上が"},
        {ControlId::BOffList, "OFFになる条件："},
        {ControlId::BSetTimeEdit, "設定時間："},
        {ControlId::BMillisecondList, "秒"},
        {ControlId::COnList, "ONになる条件："},
        {ControlId::CIntensityList, "C解除震度"},
        {ControlId::CContinuationList, "以下が"},
        {ControlId::COffList, "OFFになる条件："},
        {ControlId::CSetTimeEdit, "設定時間："},
        {ControlId::CMillisecondList, "秒"},
        {ControlId::BuzzerConditionList, "鳴動条件："},
        {ControlId::BuzzerSetTimeEdit, "設定時間："},
        {ControlId::ATestRunButton, "A警報リレー試験"},
        {ControlId::BTestRunButton, "B警報リレー試験"},
        {ControlId::CTestRunButton, "C解除リレー試験"},
        {ControlId::BuzzerTestRunButton, "ブザー試験"},
        {ControlId::MaxIntensityBox, "計測最大震度："},
        {ControlId::RecordStartList, "記録開始震度："},
        {ControlId::RecordEndList, "記録終了震度："},
    };
    // Each control in the cases above must have its nearest qualifying label carry exactly the
    // given text, including full-width colons and double spaces.
    for (auto [id, label] : cases)
        EXPECT_EQ(Utf8(LabelBefore(dialog_, *dialog_.Control(id))), label) << static_cast<int>(id);

    // Texts are trimmed here, so these stand-alone labels only need to exist somewhere, whatever
    // their padding or position.
    std::vector<std::string> labels;
    for (const QLabel* label : dialog_.findChildren<QLabel*>())
        labels.push_back(Utf8(label->text().trimmed()));
    for (const char* text :
         {"COM", "設定内容", "動作試験", "(ON：リレー閉、OFF：リレー開)", "履歴", "ミリ秒", "秒継続したらリレーをON"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << text;
}

TEST_F(MainPanelTemplate, ControlsAndLabelsLieInsideTheDialogWithoutOverlapping)
{
    // Only controls and labels whose parent widget is the dialog itself are kept. Inner widgets,
    // such as a table's header or a combo box's parts, are not direct children of the dialog.
    std::vector<QWidget*> placed;
    for (QWidget* widget : dialog_.findChildren<QWidget*>()) {
        const bool control = widget->property("controlId").isValid();
        if ((control || qobject_cast<QLabel*>(widget) != nullptr) && widget->parentWidget() == &dialog_)
            placed.push_back(widget);
    }
    const QRect client = dialog_.rect();
    // Each pair is checked once, since j starts after i. Widgets that only touch do not count as
    // overlapping, because right() is inclusive, so a spin placed at the edit's right() + 1
    // passes.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(client.contains(placed[i]->geometry())) << Utf8(placed[i]->objectName());
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                << Utf8(placed[i]->objectName() + placed[i]->property("text").toString()) << " and "
                << Utf8(placed[j]->objectName() + placed[j]->property("text").toString());
    }
}

TEST_F(MainPanelTemplate, FontAndSizeFollowTheDialogUnits)
{
    EXPECT_EQ(QFontInfo(dialog_.font()).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(dialog_.font().pointSize(), 9);
    // DialogUnits converts template dialog units to pixels from the dialog font. Changing the font
    // therefore changes every expected size below.
    const DialogUnits units(dialog_.font());
    // The template's page under the menu bar.
    const QWidget& page = *dialog_.Control(ControlId::QuitButton)->parentWidget();
    // The page holds the template's 578 by 445 dialog units. The dialog adds only the menu bar's
    // height, leaving the width unchanged.
    EXPECT_EQ(page.size(), units.Size(578, 445));
    EXPECT_EQ(dialog_.size(), units.Size(578, 445) + QSize(0, dialog_.MenuBar().sizeHint().height()));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dialog_.minimumSize(), dialog_.maximumSize());
    // geometry() is relative to the parent, so the quit button's rectangle is measured within the
    // page, below the menu bar.
    EXPECT_EQ(dialog_.Control(ControlId::QuitButton)->geometry(), units.Rect(521, 7, 50, 14));
    EXPECT_EQ(dialog_.Control(ControlId::MaxIntensityBox)->size(), units.Size(55, 12));
    EXPECT_EQ(dialog_.Control(ControlId::HistoryList)->size(), units.Size(152, 117));
}

TEST_F(MainPanelTemplate, ToolTipsNameWhatTheControlsDo)
{
    const std::vector<std::pair<ControlId, const char*>> tips = {
        {ControlId::GetPortButton, "PCに接続しているポート(COM)を取得します"},
        {ControlId::PcExitButton, "強制的にPCモードを解除します"},
        {ControlId::ImportButton, "設定内容をファイルから読み込みます"},
        {ControlId::ExportButton, "設定内容をファイルに書き込みます"},
        {ControlId::ASetTimeEdit, "0~604800"},
        {ControlId::BSetTimeEdit, "0~604800"},
        {ControlId::CSetTimeEdit, "0~604800"},
        {ControlId::BuzzerSetTimeEdit, "1~604800"},
    };
    // The port list's tip is the selected port's description (main_dialog_test).
    int withTips = 0;
    // Every widget with a non-empty tooltip is counted except the port list. The count must equal
    // the eight entries above, so a tooltip on any unlisted widget fails the test.
    for (QWidget* widget : dialog_.findChildren<QWidget*>())
        withTips += widget->toolTip().isEmpty() || widget == dialog_.Control(ControlId::PortList) ? 0 : 1;
    EXPECT_EQ(withTips, static_cast<int>(tips.size()));
    // The buzzer's set-time range starts at 1, while the three relay edits start at 0.
    for (auto [id, text] : tips)
        EXPECT_EQ(Utf8(dialog_.Control(id)->toolTip()), text) << static_cast<int>(id);
}

// What a screen reader announces besides the value: the accessible name, or for a drop-down
// list (whose name Qt's Linux bridge replaces by its current item) the description.
std::string SpokenName(QWidget* widget)
{
    // If the widget has no accessible interface, an empty string is returned. The caller's
    // non-empty check then reports that control's id.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr)
        return {};
    if (qobject_cast<QComboBox*>(widget) != nullptr) {
        // The EXPECT inside this helper fails the calling test if the widget's accessibleName and
        // the exposed description ever differ.
        EXPECT_EQ(widget->accessibleName(), accessible->text(QAccessible::Description));
        return Utf8(accessible->text(QAccessible::Description));
    }
    return Utf8(accessible->text(QAccessible::Name));
}

std::vector<std::string> LabelsOf(QWidget* widget)
{
    std::vector<std::string> labels;
    // Each interface related to the widget as its label contributes its name. This helper does not
    // define the order of the names, so the caller sorts both sides.
    for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label))
        labels.push_back(Utf8(label->text(QAccessible::Name)));
    return labels;
}

TEST_F(MainPanelTemplate, ScreenReadersSpeakGroupAndLabel)
{
    // Every control in kControls must be announced with some non-empty name.
    for (const ControlCase& c : kControls)
        EXPECT_FALSE(SpokenName(dialog_.Control(static_cast<ControlId>(c.id))).empty()) << c.id;

    // The labels around a control name it, also where the platform speaks relations only.
    const std::vector<std::pair<ControlId, std::vector<std::string>>> labelled = {
        {ControlId::AIntensityList, {"ONになる条件：  A警報震度"}},
        {ControlId::AContinuationList, {"以上が", "秒継続したらリレーをON"}},
        {ControlId::ASetTimeEdit, {"設定時間：", "秒"}},
        {ControlId::AMillisecondList, {"ミリ秒"}},
        {ControlId::COffList, {"OFFになる条件："}},
    };
    // Sorting removes order from the comparison, but the label count and texts must still match
    // exactly, so a duplicated relation fails.
    for (const auto& [id, labels] : labelled) {
        std::vector<std::string> found = LabelsOf(dialog_.Control(id));
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = labels;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << static_cast<int>(id);
    }

    // Names join the group, the field and the caption or unit with single spaces. The spin's name
    // adds one word after its edit's name, so the two are announced differently.
    const std::vector<std::pair<ControlId, const char*>> names = {
        {ControlId::PortList, "COM ポート"},
        {ControlId::AIntensityList, "A警報リレー A警報震度"},
        {ControlId::AContinuationList, "A警報リレー 継続秒数"},
        {ControlId::BOffList, "B警報リレー OFFになる条件"},
        {ControlId::COnList, "C解除リレー ONになる条件"},
        {ControlId::CIntensityList, "C解除リレー C解除震度"},
        {ControlId::CSetTimeEdit, "C解除リレー 設定時間 秒"},
        {ControlId::CMillisecondList, "C解除リレー 設定時間 ミリ秒"},
        {ControlId::BuzzerSetTimeSpin, "ブザー 設定時間 秒 増減"},
        {ControlId::RecordEndList, "記録動作 記録終了震度"},
        {ControlId::MaxIntensityBox, "計測最大震度"},
        {ControlId::HistoryList, "記録動作 履歴"},
        {ControlId::BTestStopButton, "動作試験 B警報リレー試験 停止"},
        {ControlId::BuzzerTestRunButton, "動作試験 ブザー試験 実行"},
        {ControlId::ARelayCheck, "A警報リレーを使用する"},
        {ControlId::QuitButton, "終了"},
    };
    // SpokenName returns the description for the lists and the name for other widgets, so one
    // table covers both kinds.
    for (auto [id, name] : names)
        EXPECT_EQ(SpokenName(dialog_.Control(id)), name) << static_cast<int>(id);
}

}  // namespace
}  // namespace quivo::ui
