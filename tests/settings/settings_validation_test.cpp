// The rules checked before a write, in their order, each with its message.
#include <gtest/gtest.h>

#include <functional>

#include "panel/headless_panel.h"
#include "panel/option_enabling.h"
#include "panel/start_state.h"
#include "settings/panel_binding.h"
#include "settings/settings_validation.h"

namespace quivo::settings {
namespace {

using panel::ControlId;

struct Shown {
    std::string text;
    std::string caption;
    panel::BoxButtons buttons;
};

class RecordingBoxes : public panel::MessageBoxes {
public:
    panel::BoxAnswer Show(const std::string& text, const std::string& caption, panel::BoxButtons buttons) override
    {
        shown.push_back({text, caption, buttons});
        return panel::BoxAnswer::Ok;
    }
    std::vector<Shown> shown;
};

// A set-time field can hold 0 seconds in the buzzer group only if a value below its range
// got in; this panel lets a case say so.
class ZeroBuzzerSecondsPanel : public panel::HeadlessPanel {
public:
    std::int32_t SpinPosition(ControlId spin) const override
    {
        return spin == ControlId::BuzzerSetTimeSpin ? 0 : HeadlessPanel::SpinPosition(spin);
    }
};

void Apply(panel::Panel& p, const std::vector<const char*>& lines)
{
    for (const char* line : lines)
        ApplySettingsLine(p, line);
}

struct RuleCase {
    const char* name;
    std::vector<const char*> lines;  // applied to the start state
    const char* message;             // nullptr: passes
    bool zeroBuzzerSeconds = false;
};

TEST(ValidateSettings, RulesInOrder)
{
    const std::vector<RuleCase> cases = {
        {"start state passes", {}, nullptr},
        {"A 1.9 over C 1.4 passes", {"ASI,19"}, nullptr},
        {"A 1.8 over C 1.4 fails 1.1", {"ASI,18"}, "[A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい"},
        {"A not used may lie below C", {"APR,0", "ASI,12", "BZC,0"}, nullptr},
        {"A set time 0 s 0 ms fails 1.2",
         {"APR,2", "ART,0"},
         "[A警報リレー]A警報リレーの設定時間を0より大きくして下さい"},
        {"A set time 0 s 100 ms passes", {"APR,2", "ART,13"}, nullptr},
        {"A set time 0 only matters for the timed condition", {"APR,1", "ART,0"}, nullptr},
        {"B 1.8 over C 1.4 fails 2.1",
         {"BPR,1", "BSI,18"},
         "[B警報リレー]B警報震度はC解除震度より0.5以上大きくして下さい"},
        {"B set time 0 fails 2.2", {"BPR,2", "BRT,0"}, "[B警報リレー]B警報リレーの設定時間を0より大きくして下さい"},
        {"C after A with A unused fails 3.1 even with B used",
         {"APR,0", "BZC,0", "BPR,1", "CPR,1"},
         "[C解除リレー]A警報リレーが使用されていません"},
        {"C after B with B unused fails 3.2", {"CPR,2"}, "[C解除リレー]B警報リレーが使用されていません"},
        {"C set time 0 fails 3.3", {"CPR,3", "CRT,0"}, "[C解除リレー]C解除リレーの設定時間を0より大きくして下さい"},
        {"C equal to recording end fails 4 though neither is used",
         {"CPR,0", "DPR,0", "CSI,12", "ESI,12"},
         "[C解除リレー]C解除震度は記録終了震度より大きくして下さい"},
        {"C above recording end passes", {"CSI,12", "ESI,11", "DSI,16"}, nullptr},
        {"recording start 1.4 over end 1.0 fails 5",
         {"DSI,14"},
         "[記録動作]記録開始震度は記録終了震度より0.5以上大きくして下さい"},
        {"recording start 1.5 over end 1.0 passes", {"DSI,15"}, nullptr},
        {"recording unused skips rule 5", {"DPR,0", "DSI,14"}, nullptr},
        {"buzzer after A with A unused fails 6.2", {"APR,0"}, "[ブザー]A警報リレーが使用されていません"},
        {"buzzer timed after A with A unused fails 6.2", {"APR,0", "BZC,3"}, "[ブザー]A警報リレーが使用されていません"},
        {"buzzer after B with B unused fails 6.3", {"BZC,2"}, "[ブザー]B警報リレーが使用されていません"},
        {"buzzer after B with B used passes", {"BZC,4", "BPR,1"}, nullptr},
        {"buzzer 0 s timed after B, B unused: rule 6.1 comes first",
         {"BZC,4"},
         "[ブザー]ブザーの設定時間を0より大きくして下さい",
         true},
        {"buzzer 0 s while sounding with A is no fault", {"BZC,1"}, nullptr, true},
        {"several broken: only the first is shown",
         {"ASI,18", "BPR,2", "BRT,0", "DSI,11"},
         "[A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい"},
    };
    for (const RuleCase& c : cases) {
        std::unique_ptr<panel::HeadlessPanel> panel =
            c.zeroBuzzerSeconds ? std::make_unique<ZeroBuzzerSecondsPanel>() : std::make_unique<panel::HeadlessPanel>();
        panel::ApplyStartState(*panel);
        Apply(*panel, c.lines);
        const std::string before = BuildSettingsText(*panel);
        RecordingBoxes boxes;
        const bool passed = ValidateSettings(*panel, boxes);
        EXPECT_EQ(passed, c.message == nullptr) << c.name;
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
            EXPECT_EQ(boxes.shown[0].text, c.message) << c.name;
            EXPECT_EQ(boxes.shown[0].caption, "警告") << c.name;
            EXPECT_EQ(boxes.shown[0].buttons, panel::BoxButtons::Ok) << c.name;
        }
        EXPECT_EQ(BuildSettingsText(*panel), before) << c.name << ": the check changes no control";
    }
}

TEST(ValidateSettings, AfterCorrectingTheFirstRuleTheNextIsShown)
{
    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    Apply(panel, {"ASI,18", "DSI,11"});
    RecordingBoxes boxes;
    EXPECT_FALSE(ValidateSettings(panel, boxes));
    ApplySettingsLine(panel, "ASI,45");
    EXPECT_FALSE(ValidateSettings(panel, boxes));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "[記録動作]記録開始震度は記録終了震度より0.5以上大きくして下さい");
}

// What a warning about an empty list adds when the list cannot be reached as the panel stands.
std::string TickFirst(const char* useBox)
{
    return std::string("\n使用しないグループの値も装置に書き込まれます。「") + useBox +
           "」にチェックを入れてから選択して下さい(選択した後でチェックを外せます)。";
}
const std::string kSetTimeConditionFirst =
    "\nOFFになる条件で「設定時間が経過したらリレーOFF」を選ぶと選択できます(選択した後で条件を戻せます)。";

// A list is empty only after a value out of its range was read or imported; writing it
// would send a value nobody chose (an intensity of 8.0, "ART W 0" for 0 s with no
// milliseconds), so the write is refused first, before any rule. A list the panel has
// disabled (its group unused, or a millisecond list whose relay does not go off by its set
// time) cannot be chosen until the user enables it, and the warning says how.
TEST(ValidateSettings, EveryListWithoutSelectionIsRefusedBeforeTheRules)
{
    struct Case {
        std::vector<const char*> lines;
        const char* message;
        std::string howToReachIt;
    };
    const std::string tickB = TickFirst("B警報リレーを使用する");
    const std::string tickC = TickFirst("C解除リレーを使用する");
    // The start state uses A (here switched off by its set time), the buzzer and recording;
    // B and C are not used.
    const std::vector<Case> cases = {
        {{"APR,2", "ASI,abc"}, "[A警報リレー]A警報震度を選択して下さい", ""},
        {{"APR,2", "ASI,4.5"}, "[A警報リレー]A警報震度を選択して下さい", ""},
        {{"APR,2", "ASI,200"}, "[A警報リレー]A警報震度を選択して下さい", ""},
        {{"APR,2", "AJT,5"}, "[A警報リレー]A警報リレーの継続秒数を選択して下さい", ""},
        {{"APR,4"}, "[A警報リレー]A警報リレーのOFFになる条件を選択して下さい", ""},
        {{"APR,2", "ART,124"}, "[A警報リレー]A警報リレーの設定時間(ミリ秒)を選択して下さい", ""},
        {{"APR,1", "ART,124"}, "[A警報リレー]A警報リレーの設定時間(ミリ秒)を選択して下さい", kSetTimeConditionFirst},
        {{"APR,2", "BSI,-2147483648"}, "[B警報リレー]B警報震度を選択して下さい", tickB},
        {{"APR,2", "BJT,0"}, "[B警報リレー]B警報リレーの継続秒数を選択して下さい", tickB},
        {{"APR,2", "BPR,-1"}, "[B警報リレー]B警報リレーのOFFになる条件を選択して下さい", ""},
        {{"APR,2", "BRT,-20"}, "[B警報リレー]B警報リレーの設定時間(ミリ秒)を選択して下さい", tickB},
        {{"APR,2", "BPR,1", "BRT,-20"},
         "[B警報リレー]B警報リレーの設定時間(ミリ秒)を選択して下さい",
         kSetTimeConditionFirst},
        {{"APR,2", "CSI,9"}, "[C解除リレー]C解除震度を選択して下さい", tickC},
        {{"APR,2", "CJT,100"}, "[C解除リレー]C解除リレーの継続秒数を選択して下さい", tickC},
        {{"APR,2", "CPR,-1"}, "[C解除リレー]C解除リレーのOFFになる条件を選択して下さい", ""},
        {{"APR,2", "CRT,127"}, "[C解除リレー]C解除リレーの設定時間(ミリ秒)を選択して下さい", tickC},
        {{"APR,2", "CPR,1", "CRT,127"},
         "[C解除リレー]C解除リレーの設定時間(ミリ秒)を選択して下さい",
         kSetTimeConditionFirst},
        {{"APR,2", "BZC,5"}, "[ブザー]ブザーの鳴動条件を選択して下さい", ""},
        {{"APR,2", "DSI,80"}, "[記録動作]記録開始震度を選択して下さい", ""},
        {{"APR,2", "ESI,0"}, "[記録動作]記録終了震度を選択して下さい", ""},
        {{"APR,2", "DPR,0", "ESI,0"}, "[記録動作]記録終了震度を選択して下さい", TickFirst("記録動作を使用する")},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.lines.back()) + " after " + c.lines.front();
        panel::HeadlessPanel panel;
        panel::ApplyStartState(panel);
        // With A's off-condition on the set time, ART 124 would read as 0 s and break rule
        // 1.2 as well: the empty list is what the user is told about.
        Apply(panel, c.lines);
        RecordingBoxes boxes;
        EXPECT_FALSE(ValidateSettings(panel, boxes)) << name;
        ASSERT_EQ(boxes.shown.size(), 1u) << name;
        EXPECT_EQ(boxes.shown[0].text, c.message + c.howToReachIt) << name;
        EXPECT_EQ(boxes.shown[0].caption, "警告") << name;
    }
}

TEST(ValidateSettings, AnEmptyListIsReportedEvenWhenItsGroupIsNotUsed)
{
    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    Apply(panel, {"BSI,200", "ASI,18"});  // B not used; A also breaks rule 1.1
    RecordingBoxes boxes;
    EXPECT_FALSE(ValidateSettings(panel, boxes));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "[B警報リレー]B警報震度を選択して下さい" + TickFirst("B警報リレーを使用する"));
}

}  // namespace
}  // namespace quivo::settings
