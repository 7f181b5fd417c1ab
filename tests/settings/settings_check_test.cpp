// The check before a write, on values: the unit's rules in their order, and the lists the
// values leave without a selection before them.
#include <gtest/gtest.h>

#include "settings/settings_check.h"
#include "tests/settings/rule_cases.h"

namespace quivo::settings {
namespace {

// The warning of the first broken rule, or an empty text when every rule holds, the same
// convention RuleCase.warning uses.
std::string WarningOf(const SettingsValues& values)
{
    const std::optional<RuleBreak> broken = FirstBrokenRule(values);
    return broken ? broken->warning : std::string();
}

TEST(SettingsCheck, RulesInOrder)
{
    for (const cases::RuleCase& c : cases::UnitRuleCases())
        EXPECT_EQ(WarningOf(cases::ValuesAfter(c.lines)), c.warning) << c.name;
}

// Each case must be refused as ListUnchosen, including the one where ASI 18 also breaks A's rule,
// so the list check runs before every rule.
TEST(SettingsCheck, EveryListWithoutSelectionIsRefusedBeforeTheRules)
{
    for (const cases::RuleCase& c : cases::UnchosenListCases()) {
        const std::optional<RuleBreak> broken = FirstBrokenRule(cases::ValuesAfter(c.lines));
        ASSERT_TRUE(broken) << c.name;
        EXPECT_EQ(broken->rule, Rule::ListUnchosen) << c.name;
        EXPECT_EQ(broken->warning, c.warning) << c.name;
    }
}

// ASI 18 over the release intensity breaks AAboveRelease first; at ASI 45, A holds, and DSI 11
// over the start end value 10 is only 0.1 apart, below the 0.5 needed, so the recording rule is
// told next.
TEST(SettingsCheck, AfterCorrectingTheFirstRuleTheNextIsTold)
{
    SettingsValues values = cases::ValuesAfter({"ASI,18", "DSI,11"});
    EXPECT_EQ(FirstBrokenRule(values)->rule, Rule::AAboveRelease);
    values[key::ASI] = 45;
    EXPECT_EQ(WarningOf(values), "[記録動作]記録開始震度は記録終了震度より0.5以上大きくして下さい");
}

// The report and the preview mark the values a broken rule concerns.
TEST(SettingsCheck, ABreakNamesTheValuesItConcerns)
{
    // The keys of a break start with the relay's own value (its intensity, use flag or condition)
    // and then the one it is compared with or depends on; an unchosen list names only itself.
    struct Case {
        std::vector<const char*> lines;
        Rule rule;
        std::vector<std::size_t> keys;
    };
    const std::vector<Case> cases = {
        {{"ASI,18"}, Rule::AAboveRelease, {key::ASI, key::CSI}},
        {{"CPR,3", "CRT,0"}, Rule::ReleaseSetTimeZero, {key::CPR, key::CRT}},
        {{"APR,0", "BZC,0", "CPR,1"}, Rule::ReleaseAfterUnusedA, {key::CPR, key::APR}},
        {{"APR,2", "ART,0"}, Rule::ASetTimeZero, {key::APR, key::ART}},
        {{"APR,2", "AJT,5"}, Rule::ListUnchosen, {key::AJT}},
        {{"APR,2", "CPR,-1"}, Rule::ListUnchosen, {key::CPR}},
    };
    for (const Case& c : cases) {
        const std::optional<RuleBreak> broken = FirstBrokenRule(cases::ValuesAfter(c.lines));
        ASSERT_TRUE(broken) << c.lines.back();
        EXPECT_EQ(broken->rule, c.rule) << c.lines.back();
        EXPECT_EQ(broken->keys, c.keys) << c.lines.back();
    }
}

// The start values leave every list chosen, and names come in the panel's order, A, C, buzzer,
// recording, whatever order the lines set them in.
TEST(SettingsCheck, UnchosenListNamesInThePanelsOrder)
{
    EXPECT_TRUE(UnchosenListNames(kStartValues).empty());
    EXPECT_EQ(UnchosenListNames(cases::ValuesAfter({"ESI,0", "BZC,9", "CPR,5", "AJT,0"})),
              (std::vector<std::string>{"[A警報リレー]A警報リレーの継続秒数", "[C解除リレー]C解除リレーのOFFになる条件",
                                        "[ブザー]ブザーの鳴動条件", "[記録動作]記録終了震度"}));
}

}  // namespace
}  // namespace quivo::settings
