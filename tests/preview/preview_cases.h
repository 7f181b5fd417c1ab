// The behaviour preview's cases: one small course each under the start values with a few
// keys changed, and the timeline the model must give, written the same way for the model
// itself and for the command line's JSON.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/parameter_table.h"
#include "settings/strict_settings_file.h"

namespace quivo::test {

/// A course as runs of one intensity (tenths) over a number of 0.1 s samples.
using Runs = std::vector<std::pair<int, int>>;

struct PreviewCase {
    const char* name;
    std::vector<std::pair<std::string_view, std::int32_t>> changes;  // from the start values
    Runs course;
    // Per lane A, B, C, buzzer, recording: "unused", or the intervals "1.5-3.5", an open
    // one as "1.5-", separated by spaces ("" for none).
    std::array<std::string, 5> lanes;
    std::string event;  // "5.0 A": the maximum and the relays
};

inline std::vector<int> Samples(const Runs& runs)
{
    std::vector<int> samples;
    for (const auto& [intensity, count] : runs)
        samples.insert(samples.end(), static_cast<std::size_t>(count), intensity);
    return samples;
}

inline settings::SettingsValues CaseValues(const PreviewCase& c)
{
    settings::SettingsValues values = settings::kStartValues;
    for (const auto& [key, value] : c.changes)
        values[*settings::ParameterIndex(key)] = value;
    return values;
}

// A shock of 5.0 for 3 s after 0.5 s of quiet; the start values have A at 4.5 for 1 s and
// B at 2.5 for 1 s, C's release at 1.4 for 1 s, recording from 2.5 down to 1.0.
inline const Runs kShock = {{0, 5}, {50, 30}, {0, 20}};
// Set times of 2 s (256) and 2.5 s (2 × 128 + 64).
inline constexpr std::int32_t k2s = 256;
inline constexpr std::int32_t k2s500 = 320;

inline const std::vector<PreviewCase> kPreviewCases = {
    // APR
    {"AUnused", {{"APR", 0}, {"BZC", 0}}, kShock, {"unused", "unused", "unused", "unused", "0.5-3.5"}, "5.0 -"},
    {"AStopButton", {}, kShock, {"1.5-", "unused", "unused", "1.5-", "0.5-3.5"}, "5.0 A"},
    {"ASetTime", {{"APR", 2}, {"ART", k2s}}, kShock, {"1.5-3.5", "unused", "unused", "1.5-3.5", "0.5-3.5"}, "5.0 A"},
    {"ARelease", {{"APR", 3}}, kShock, {"1.5-4.5", "unused", "unused", "1.5-4.5", "0.5-3.5"}, "5.0 A"},
    // BPR, with the buzzer following B
    {"BStopButton", {{"BPR", 1}, {"BZC", 2}}, kShock, {"1.5-", "1.5-", "unused", "1.5-", "0.5-3.5"}, "5.0 AB"},
    {"BSetTime",
     {{"APR", 0}, {"BPR", 2}, {"BRT", k2s}, {"BZC", 2}},
     kShock,
     {"unused", "1.5-3.5", "unused", "1.5-3.5", "0.5-3.5"},
     "5.0 B"},
    {"BRelease",
     {{"APR", 0}, {"BPR", 3}, {"BZC", 2}},
     kShock,
     {"unused", "1.5-4.5", "unused", "1.5-4.5", "0.5-3.5"},
     "5.0 B"},
    // CPR
    {"CAfterAStopButton", {{"CPR", 1}}, kShock, {"1.5-", "unused", "4.5-", "1.5-", "0.5-3.5"}, "5.0 AC"},
    {"CAfterBStopButton",
     {{"APR", 0}, {"BPR", 1}, {"CPR", 2}, {"BZC", 0}},
     kShock,
     {"unused", "1.5-", "4.5-", "unused", "0.5-3.5"},
     "5.0 BC"},
    {"CAfterASetTime", {{"CPR", 3}, {"CRT", k2s}}, kShock, {"1.5-", "unused", "4.5-6.5", "1.5-", "0.5-3.5"}, "5.0 AC"},
    {"CAfterBSetTime",
     {{"APR", 0}, {"BPR", 1}, {"CPR", 4}, {"CRT", k2s}, {"BZC", 0}},
     kShock,
     {"unused", "1.5-", "4.5-6.5", "unused", "0.5-3.5"},
     "5.0 BC"},
    {"CWithoutItsRelay",
     {{"APR", 0}, {"CPR", 1}, {"BZC", 0}},
     kShock,
     {"unused", "unused", "", "unused", "0.5-3.5"},
     "5.0 -"},
    // BZC 3 and 4: the set time from the switch-on, whatever the relay does after
    {"BuzzerSetTimeFromA",
     {{"BZC", 3}, {"BZT", k2s}},
     kShock,
     {"1.5-", "unused", "unused", "1.5-3.5", "0.5-3.5"},
     "5.0 A"},
    {"BuzzerSetTimeFromB",
     {{"APR", 0}, {"BPR", 2}, {"BRT", 0}, {"BZC", 4}, {"BZT", k2s}},
     kShock,
     {"unused", "1.5-1.5 2.5-2.5 3.5-3.5", "unused", "1.5-5.5", "0.5-3.5"},
     "5.0 B"},
    // Recording
    {"RecordingUnused", {{"DPR", 0}}, kShock, {"1.5-", "unused", "unused", "1.5-", "unused"}, "5.0 A"},
    {"RecordingBetweenThresholds",
     {{"APR", 0}, {"BZC", 0}},
     {{30, 10}, {20, 10}, {10, 10}, {30, 5}, {5, 5}},
     {"unused", "unused", "unused", "unused", "0.0-2.0 3.0-3.5"},
     "3.0 -"},
    {"RecordingEndBelowStart",
     {{"APR", 0}, {"BZC", 0}, {"ESI", 30}},
     {{28, 10}, {24, 10}, {0, 5}},
     {"unused", "unused", "unused", "unused", "0.0-1.0"},
     "2.8 -"},
    // Assumptions
    {"ThresholdSampleCounts",
     {{"CPR", 1}},
     {{45, 10}, {14, 10}, {15, 1}},
     {"1.0-", "unused", "2.0-", "1.0-", "0.0-2.1"},
     "4.5 AC"},
    {"ContinuationFromFirstSample",
     {{"AJT", 30}},
     {{50, 29}, {44, 1}, {50, 30}, {0, 5}},
     {"6.0-", "unused", "unused", "6.0-", "0.0-6.0"},
     "5.0 A"},
    {"RelaySwitchesOnAgain",
     {{"APR", 2}, {"ART", 128}, {"BZC", 0}, {"DPR", 0}},
     {{50, 45}, {0, 5}},
     {"1.0-2.0 3.0-4.0", "unused", "unused", "unused", "unused"},
     "5.0 A"},
    {"ReleaseCountsFromRelayOn",
     {{"CPR", 1}, {"BZC", 0}, {"DPR", 0}},
     {{10, 20}, {50, 10}, {10, 5}, {50, 10}},
     {"3.0-", "unused", "5.5-", "unused", "unused"},
     "5.0 AC"},
    {"ReleaseAfterRelayOff",
     {{"APR", 2}, {"ART", 0}, {"CPR", 1}, {"BZC", 0}, {"DPR", 0}},
     {{50, 10}, {10, 10}},
     {"1.0-1.0", "unused", "2.0-", "unused", "unused"},
     "5.0 AC"},
    {"SetTimeAsShown",
     {{"APR", 2}, {"ART", k2s500}, {"DPR", 0}},
     kShock,
     {"1.5-4.0", "unused", "unused", "1.5-4.0", "unused"},
     "5.0 A"},
    {"BuzzerTimeFromLatestOn",
     {{"APR", 2}, {"ART", 128}, {"BZC", 3}, {"BZT", k2s}, {"DPR", 0}},
     {{50, 45}, {0, 5}},
     {"1.0-2.0 3.0-4.0", "unused", "unused", "1.0-5.0", "unused"},
     "5.0 A"},
    {"StillAfterCourse",
     {{"APR", 2}, {"ART", k2s}, {"CPR", 3}, {"CRT", k2s}},
     {{50, 10}},
     {"1.0-3.0", "unused", "2.0-4.0", "1.0-3.0", "0.0-1.0"},
     "5.0 AC"},
    {"OneCourseOneEventWithoutRelays", {}, {{20, 10}}, {"", "unused", "unused", "", ""}, "2.0 -"},
};

}  // namespace quivo::test
