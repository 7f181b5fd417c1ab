// The readings of the unit's rules that the rules themselves leave open, each decided once
// for the behaviour preview. The model names the one it follows where it acts; the picture's
// legend and the command line's JSON give their texts, so nobody takes the preview for more
// than it is.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "preview/intensity_course.h"

namespace quivo::preview {

/// What the preview is, said on its face.
inline constexpr std::string_view kEstimateNote = "設定値からの推定です。装置が記録した動作ではありません。";

struct Assumption {
    std::string_view name;  // for tests and code: "ThresholdSampleCounts"
    std::string_view text;  // for the user
};

// "At or above" and "at or below" include a sample exactly at the threshold.
inline constexpr Assumption kThresholdSampleCounts = {"ThresholdSampleCounts",
                                                      "「以上」「以下」には、しきい値ちょうどの震度も含めます。"};
// A continuation counts from the first sample that meets the condition, and starts again
// at any sample that does not: 3 s after a course reaches 5.0 and stays there, A is on.
inline constexpr Assumption kContinuationFromFirstSample = {
    "ContinuationFromFirstSample",
    "震度は0."
    "1秒ごとの値で見て、継続秒数は条件を満たした最初の値の時刻から数え、満たさない値が1つでもあれば数え直します。"};
// A relay that has switched off switches on again when its condition is met anew within
// the same event; the continuation counts only samples from the switch-off on.
inline constexpr Assumption kRelaySwitchesOnAgain = {
    "RelaySwitchesOnAgain", "OFFになったリレーも、OFFの後で条件をあらためて満たせば同じ地震の中で再びONになります。"};
// The C release condition (for C's own switch-on, and for A and B set to release by it)
// counts from the moment the relay it follows switched on; C switches on even when that
// relay has switched off by then.
inline constexpr Assumption kReleaseCountsFromRelayOn = {
    "ReleaseCountsFromRelayOn",
    "C解除の動作条件は、もとになるリレーがONになった時刻からの震度で数えます。そのリレーが先にOFFになっていても、"
    "C解除リレーはONになります。"};
// Recording goes on while the intensity is at or above the start threshold, even if it is
// also at or below the end threshold; it ends at the first sample below the start
// threshold and at or below the end threshold, and starts again at the start threshold.
inline constexpr Assumption kRecordingEndBelowStart = {
    "RecordingEndBelowStart",
    "記録は震度が記録開始震度以上の間は続き、記録開始震度未満で記録終了震度以下になった時刻に終わります。"};
// A set time counts as the panel shows it, in whole tenths of a second ("12秒500ミリ秒"
// is 12.5 s), not in the unit's 1/128 s.
inline constexpr Assumption kSetTimeAsShown = {"SetTimeAsShown", "設定時間は画面の秒とミリ秒のとおりに数えます。"};
// The buzzer's set time counts again from a switch-on of its relay while it still sounds.
inline constexpr Assumption kBuzzerTimeFromLatestOn = {
    "BuzzerTimeFromLatestOn", "ブザーが鳴っている間にリレーが再びONになると、設定時間はその時刻から数え直します。"};
// Nobody presses the stop button: what waits for it stays on to the end of the picture.
inline constexpr Assumption kStopButtonNotPressed = {
    "StopButtonNotPressed", "停止ボタンは押さないものとし、停止ボタンでOFFになるものは最後までONのまま描きます。"};
// After the course the ground is still (0.0), and the set times and releases run to
// their end.
inline constexpr Assumption kStillAfterCourse = {
    "StillAfterCourse",
    "揺れ (震度の推移) の終わりの後は震度0.0が続くものとして、設定時間とC解除の判定を最後まで進めます。"};
// One course is one earthquake: one history row with its maximum and the relays that
// switched on, even when none did.
inline constexpr Assumption kOneCourseOneEvent = {
    "OneCourseOneEvent", "一つの揺れ (震度の推移) を一つの地震とし、その最大震度と動作したリレーを履歴の1行とします。"};

inline constexpr std::array<Assumption, 10> kAssumptions = {kThresholdSampleCounts,  kContinuationFromFirstSample,
                                                            kRelaySwitchesOnAgain,   kReleaseCountsFromRelayOn,
                                                            kRecordingEndBelowStart, kSetTimeAsShown,
                                                            kBuzzerTimeFromLatestOn, kStopButtonNotPressed,
                                                            kStillAfterCourse,       kOneCourseOneEvent};

// The approximating filter (Kunugi et al., 2013) gives the filtered acceleration; how the
// running value is read from it is this preview's reading: at each moment, the a reached for
// 0.3 s in all within the last 3 s, as the agency takes it over a whole record. The window
// holds one and a half periods of the slowest shaking the intensity weighs fully (0.5 Hz,
// where the low cut sets in), so steady shaking reads as the agency's intensity (a 1 s window
// reads a long 0.5 Hz shaking 0.1 low); a longer one keeps the course up after the shaking
// has stopped.
inline constexpr Assumption kRealtimeIntensityWindow = {
    "RealtimeIntensityWindow",
    "地震記録からの震度は、近似フィルター (功刀ほか、2013年) "
    "を通した3成分の合成加速度が直前の3秒間に合計0.3秒以上達した値から、"
    "気象庁の計測震度と同じ式で0.1秒ごとに求めます。"};

/// The readings the preview of `course` follows: every one of kAssumptions, and for a course
/// measured from a strong-motion record the real-time intensity's window too.
std::vector<Assumption> AssumptionsOf(const IntensityCourse& course);

}  // namespace quivo::preview
