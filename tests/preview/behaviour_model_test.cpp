// The behaviour preview's model: every condition code, recording, unused groups and each
// assumption, one small course each; the causes as the user reads them.
#include <gtest/gtest.h>

#include "preview/behaviour_assumptions.h"
#include "preview/behaviour_model.h"
#include "tests/preview/preview_cases.h"
#include "tests/preview/preview_description.h"

namespace quivo::test {
namespace {

using preview::Lane;

// Runs the model with the case's settings over its course, expanded from runs into one sample per
// 0.1 s.
preview::Timeline TimelineOf(const PreviewCase& c)
{
    return preview::BuildTimeline(CaseValues(c), {c.name, Samples(c.course), 0, {}});
}

// Letters come out in the fixed order A, B, C whatever bits are set: A and C give "AC", no relay
// gives "", as the case table's events are written.
std::string RelayLetters(int relays)
{
    std::string letters;
    if (relays & preview::kRelayA)
        letters += "A";
    if (relays & preview::kRelayB)
        letters += "B";
    if (relays & preview::kRelayC)
        letters += "C";
    return letters;
}

class PreviewCaseTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewCaseTest, GivesTheTimelineOfTheCase)
{
    const PreviewCase& c = GetParam();
    // Asserted first, so a case whose settings are refused stops here instead of reporting a
    // timeline built from values the model should not get.
    ASSERT_EQ(preview::SettingsFault(CaseValues(c)), "");
    const preview::Timeline timeline = TimelineOf(c);
    // The case's lanes array is indexed by the lane's value, so its order A, B, C, buzzer,
    // recording must match the enum; the lane key tells which lane failed.
    for (Lane lane : preview::kLanes)
        EXPECT_EQ(LaneDescription(timeline, lane), c.lanes[static_cast<std::size_t>(lane)]) << preview::LaneKey(lane);
    EXPECT_EQ(EventDescription(timeline.maxIntensity, RelayLetters(timeline.relays)), c.event);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewCaseTest, ::testing::ValuesIn(kPreviewCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each assumption must be the prefix of some case's name; the stop-button one is exempt because so
// many cases already show it.
TEST(PreviewCaseTable, NamesEveryAssumption)
{
    for (const preview::Assumption& assumption : preview::kAssumptions) {
        const bool named = std::any_of(kPreviewCases.begin(), kPreviewCases.end(), [&](const PreviewCase& c) {
            return std::string_view(c.name).starts_with(assumption.name);
        });
        // The stop button is shown by every case whose relay waits for it.
        EXPECT_TRUE(named || assumption.name == preview::kStopButtonNotPressed.name) << assumption.name;
    }
}

// An empty lane yields a static default interval rather than indexing an empty vector, and the
// static keeps the returned reference valid after the call.
const preview::Interval& Only(const preview::Timeline& timeline, Lane lane)
{
    static const preview::Interval none{};
    return timeline.Of(lane).empty() ? none : timeline.Of(lane).front();
}

// The set time counts 128 per second: 12 × 128 + 64 = 1600 is 12.5 s. The course is 10 s of quiet,
// 4 s at 5.2 and then 1 s of quiet.
TEST(PreviewCauses, NameTheConditionAsTheDialogDoes)
{
    // A at 5.0 for 3 s, off after 12 s 500 ms; C after A at 1.4 for 1 s, waiting for the stop button.
    const PreviewCase c{"Causes",
                        {{"ASI", 50}, {"AJT", 30}, {"APR", 2}, {"ART", 12 * 128 + 64}, {"CPR", 1}, {"BZC", 3}},
                        {{0, 100}, {52, 40}, {0, 10}},
                        {},
                        {}};
    const preview::Timeline timeline = TimelineOf(c);
    const preview::Interval& a = Only(timeline, Lane::A);
    // The 5.2 run starts at sample 100 and must hold for 3 s, which is 30 samples: 100 + 30 = 130.
    EXPECT_EQ(a.on, 130);
    // 130 plus the 12.5 s set time, 125 samples, gives 255.
    EXPECT_EQ(a.off, 255);
    EXPECT_EQ(a.onCause, "震度5.0以上が3秒継続");
    EXPECT_EQ(a.offCause, "設定時間 12秒500ミリ秒が経過");
    const preview::Interval& cRelay = Only(timeline, Lane::C);
    EXPECT_EQ(cRelay.onCause, "震度1.4以下が1秒継続");
    // No off time because C waits for the stop button, which the course never presses.
    EXPECT_EQ(cRelay.off, std::nullopt);
    EXPECT_EQ(cRelay.offCause, "停止ボタン");
    const preview::Interval& buzzer = Only(timeline, Lane::Buzzer);
    EXPECT_EQ(buzzer.onCause, "A警報リレーがON");
    EXPECT_EQ(buzzer.offCause, "設定時間 60秒が経過");
    const preview::Interval& recording = Only(timeline, Lane::Recording);
    EXPECT_EQ(recording.onCause, "震度2.5以上");
    EXPECT_EQ(recording.offCause, "震度1.0以下");
}

TEST(PreviewCauses, ReleaseAndRelayOff)
{
    // APR 3 releases A by C's release condition instead of a time; with BZC 1 the buzzer follows A
    // off.
    const PreviewCase c{"Release", {{"APR", 3}, {"BZC", 1}}, kShock, {}, {}};
    const preview::Timeline timeline = TimelineOf(c);
    EXPECT_EQ(Only(timeline, Lane::A).offCause, "C解除の動作条件");
    EXPECT_EQ(Only(timeline, Lane::Buzzer).offCause, "A警報リレーがOFF");
}

// Empty where a lane switches on or is unused; an output chained to a relay names that relay's
// failure, not a threshold of its own.
TEST(PreviewIdle, SaysWhyAUsedOutputNeverSwitchesOn)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string_view, std::int32_t>> changes;
        std::array<const char*, 5> causes;  // A, B, C, the buzzer, recording
    };
    // A course of 5.0 for 10 s.
    const std::vector<Case> cases = {
        {"ANeverHeld",
         {{"ASI", 55}, {"AJT", 30}, {"CPR", 1}},
         {"震度5.5以上が3秒続かない", "", "A警報リレーがONにならない", "A警報リレーがONにならない", ""}},
        {"BNeverReached",
         {{"APR", 0}, {"BPR", 1}, {"BSI", 70}, {"CPR", 2}, {"BZC", 4}},
         {"", "震度7.0以上が1秒続かない", "B警報リレーがONにならない", "B警報リレーがONにならない", ""}},
        {"RecordingNeverStarts", {{"DSI", 60}}, {"", "", "", "", "震度6.0以上にならない"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One run of 5.0 for 100 samples, 10 s, shared by every case.
        const preview::Timeline timeline = TimelineOf({c.name, c.changes, {{50, 100}}, {}, {}});
        for (Lane lane : preview::kLanes)
            EXPECT_EQ(timeline.IdleCause(lane), c.causes[static_cast<std::size_t>(lane)]) << preview::LaneKey(lane);
    }
}

TEST(PreviewAgain, MarksARelaysSecondSwitchOnButNotTheRecordingsRestart)
{
    // Finds cases in the shared table, so this checks the same courses the parameterised suite
    // does.
    const auto caseNamed = [](std::string_view name) {
        return *std::find_if(kPreviewCases.begin(), kPreviewCases.end(),
                             [&](const PreviewCase& c) { return c.name == name; });
    };
    const preview::Timeline again = TimelineOf(caseNamed("RelaySwitchesOnAgain"));
    ASSERT_EQ(again.Of(Lane::A).size(), 2u);
    EXPECT_FALSE(again.Of(Lane::A)[0].again);
    EXPECT_TRUE(again.Of(Lane::A)[1].again);
    // The recording lane of this case runs "0.0-2.0 3.0-3.5", yet its second start is not flagged.
    const preview::Timeline recording = TimelineOf(caseNamed("RecordingBetweenThresholds"));
    ASSERT_EQ(recording.Of(Lane::Recording).size(), 2u);
    EXPECT_FALSE(recording.Of(Lane::Recording)[1].again);
}

TEST(PreviewSettings, RefusesAValueThePanelCannotShow)
{
    // The start values pass, and the refusal must name the parameter first.
    settings::SettingsValues values = settings::kStartValues;
    EXPECT_EQ(preview::SettingsFault(values), "");
    values[*settings::ParameterIndex("AJT")] = 15;
    EXPECT_TRUE(preview::SettingsFault(values).starts_with("A警報リレー 継続秒数")) << preview::SettingsFault(values);
}

}  // namespace
}  // namespace quivo::test
