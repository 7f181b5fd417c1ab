// The settings in words, group by group, and the intensity classes of the report.
#include <gtest/gtest.h>

#include "report/setting_words.h"
#include "res/intensity_class.h"
#include "settings/parameter_table.h"
#include "tests/report/demo_values.h"

namespace quivo::report {
namespace {

using test::kDemoValues;
using test::With;

// Position of a key in the values; the optional is read without a check, so only keys the
// parameter table holds may be passed.
std::size_t Index(std::string_view key)
{
    return *settings::ParameterIndex(key);
}

// One parameterised case: the values to read, which of the five groups to check, and the exact
// sentence that group must give.
struct WordsCase {
    const char* name;
    settings::SettingsValues values;
    std::size_t group;  // in the dialog's order: A, B, C, buzzer, recording
    const char* words;
};

// Makes a failing case print under its name instead of the bytes of its values.
void PrintTo(const WordsCase& c, std::ostream* out)
{
    *out << c.name;
}

class GroupWordsTest : public ::testing::TestWithParam<WordsCase> {};

// Each case checks the group count, then that its group is used, has no unshowable value, and
// reads exactly as expected.
TEST_P(GroupWordsTest, SaysTheGroupAsTheDialogShowsIt)
{
    const WordsCase& c = GetParam();
    const std::vector<GroupWords> groups = SettingsInWords(c.values);
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_TRUE(groups[c.group].used);
    EXPECT_TRUE(groups[c.group].unshowable.empty());
    EXPECT_EQ(groups[c.group].words, c.words);
}

// Every encoding: intensity, continuation, relay and buzzer set times, each option code's
// items, the C release code's on- and off-conditions, the use flag.
INSTANTIATE_TEST_SUITE_P(
    Encodings, GroupWordsTest,
    ::testing::Values(WordsCase{"AOffAfterSetTime", kDemoValues, 0,
                                "震度5.0以上が3秒継続したらON / 設定時間 12秒500ミリ秒が経過したらOFF"},
                      WordsCase{"AOffByStopButton", With(kDemoValues, Index("APR"), 1), 0,
                                "震度5.0以上が3秒継続したらON / 停止ボタンが押されたらOFF"},
                      WordsCase{"ASetTimeWholeSeconds", With(kDemoValues, Index("ART"), 60 * 128), 0,
                                "震度5.0以上が3秒継続したらON / 設定時間 60秒0ミリ秒が経過したらOFF"},
                      WordsCase{"BOffAtCRelease", kDemoValues, 1,
                                "震度5.5以上が2秒継続したらON / 震度がC解除の動作条件まで下がったらOFF"},
                      WordsCase{"BTopIntensityLongestHold", With(With(kDemoValues, Index("BSI"), 79), Index("BJT"), 90),
                                1, "震度7.9以上が9秒継続したらON / 震度がC解除の動作条件まで下がったらOFF"},
                      WordsCase{
                          "CAfterAOffAfterSetTime", kDemoValues, 2,
                          "A警報リレーがONの後、震度2.0以下が5秒継続したらON / 設定時間 8秒300ミリ秒が経過したらOFF"},
                      WordsCase{"CAfterBOffByStopButton", With(kDemoValues, Index("CPR"), 2), 2,
                                "B警報リレーがONの後、震度2.0以下が5秒継続したらON / 停止ボタンが押されたらOFF"},
                      WordsCase{"BuzzerForSetTime", kDemoValues, 3, "A警報リレーがONになってから設定時間 20秒の間鳴動"},
                      WordsCase{"BuzzerWhileBOn", With(kDemoValues, Index("BZC"), 2), 3, "B警報リレーがONの間鳴動"},
                      WordsCase{"Recording", kDemoValues, 4, "記録開始震度 3.0 / 記録終了震度 1.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero in each group's use key (APR, BPR, CPR, BZC, DPR) must mark all five groups unused, with
// empty words.
TEST(GroupWords, UnusedGroupsAreMarkedAndSayNothingElse)
{
    settings::SettingsValues values = kDemoValues;
    for (const char* useKey : {"APR", "BPR", "CPR", "BZC", "DPR"})
        values[Index(useKey)] = 0;
    for (const GroupWords& group : SettingsInWords(values)) {
        EXPECT_FALSE(group.used) << group.group;
        EXPECT_EQ(group.words, "") << group.group;
    }
}

// Two unshowable values in group A leave its words empty and name each value with its raw number,
// in the group's key order.
TEST(GroupWords, AValueTheDialogCannotShowIsNamedInsteadOfWords)
{
    // 1.0 is the lowest intensity the lists hold; an ART between the millisecond codes.
    const settings::SettingsValues values = With(With(kDemoValues, Index("ASI"), 5), Index("ART"), 1601);
    const GroupWords a = SettingsInWords(values)[0];
    EXPECT_EQ(a.words, "");
    ASSERT_EQ(a.unshowable.size(), 2u);
    EXPECT_NE(a.unshowable[0].find("A警報リレー A警報震度: 装置の値 5 はダイアログで表示できない値です"),
              std::string::npos)
        << a.unshowable[0];
    EXPECT_NE(a.unshowable[1].find("装置の値 1601"), std::string::npos) << a.unshowable[1];
    // The raw values of the group, as key=value in the order ASI, AJT, ART, APR, so the report can
    // show what the unit holds.
    EXPECT_EQ(a.unitValues, "ASI=5, AJT=30, ART=1601, APR=2");
    EXPECT_EQ(SettingsInWords(values)[1].words.empty(), false) << "the other groups still read";
}

// BZC 9 is no condition the dialog can show, but it is not 0, so the buzzer counts as used while
// its words stay empty.
TEST(GroupWords, AnUnshowableUseValueLeavesTheGroupCountedAsUsed)
{
    const GroupWords buzzer = SettingsInWords(With(kDemoValues, Index("BZC"), 9))[3];
    EXPECT_TRUE(buzzer.used);
    EXPECT_EQ(buzzer.words, "");
    ASSERT_EQ(buzzer.unshowable.size(), 1u);
}

// Classes change at each .5 step, except that 4.5 to 4.9 is 5弱 and 5.0 is 5強; 7.9, the top of the
// lists, is still 7.
TEST(IntensityClass, EachValueFallsInTheClassOfTheTable)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0.0", "0"},   {"0.4", "0"},   {"0.5", "1"},   {"1.4", "1"},   {"1.5", "2"},   {"3.4", "3"},
        {"3.5", "4"},   {"4.4", "4"},   {"4.5", "5弱"}, {"4.9", "5弱"}, {"5.0", "5強"}, {"5.4", "5強"},
        {"5.5", "6弱"}, {"5.9", "6弱"}, {"6.0", "6強"}, {"6.4", "6強"}, {"6.5", "7"},   {"7.9", "7"}};
    for (const auto& [shown, name] : cases)
        EXPECT_EQ(res::IntensityClassOf(shown), std::optional<std::string>(name)) << shown;
}

// Only digits, a point and exactly one digit after it count as an intensity; a sign, a second
// decimal, a missing side or a trailing newline give no class.
TEST(IntensityClass, NoClassForATextThatIsNoIntensity)
{
    for (const char* shown : {"--", "", "5", "5.", ".5", "5.55", "-1.0", "a.b", "5.0\n"})
        EXPECT_EQ(res::IntensityClassOf(shown), std::nullopt) << shown;
}

}  // namespace
}  // namespace quivo::report
