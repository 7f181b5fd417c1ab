// What the unit would do in an earthquake, estimated from its seventeen settings: for a
// course of the intensity, when the A, B and C relays, the buzzer and the recording switch
// on and off and why, and the event the unit would keep. The unit's rules leave some
// readings open; each is decided once in behaviour_assumptions.h and named here where it
// acts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "preview/intensity_course.h"
#include "settings/strict_settings_file.h"

namespace quivo::preview {

enum class Lane { A, B, C, Buzzer, Recording };
inline constexpr std::array<Lane, 5> kLanes = {Lane::A, Lane::B, Lane::C, Lane::Buzzer, Lane::Recording};

/// The lane's name in the preview's JSON: "A", "B", "C", "buzzer", "recording".
std::string_view LaneKey(Lane lane);
/// The lane's group as the dialog names it: "A警報リレー", ..., "記録動作".
std::string_view LaneLabel(Lane lane);

/// One stretch of time a relay is on, the buzzer sounds or the unit records.
struct Interval {
    Tenths on = 0;
    std::optional<Tenths> off;  // nothing while it waits for the stop button at the end
    std::string onCause;        // "震度5.0以上が3秒継続"
    std::string offCause;       // "設定時間 12秒500ミリ秒が経過", "停止ボタン"
    bool again = false;         // a relay's or the buzzer's switch-on after its first in the event
};

// Bits of the relays an event switched, as the unit's history keeps them.
inline constexpr int kRelayA = 0b001;
inline constexpr int kRelayB = 0b010;
inline constexpr int kRelayC = 0b100;

struct Timeline {
    std::array<std::vector<Interval>, kLanes.size()> lanes;
    std::array<bool, kLanes.size()> used{};  // false for a group its code leaves unused
    // Why a used lane never switched on ("震度5.5以上が3秒続かない"); empty for a lane that did
    // or is unused.
    std::array<std::string, kLanes.size()> idleCauses;
    Tenths courseEnd = 0;  // just after the course's last sample
    Tenths end = 0;        // the last switch, or the course's end if later
    int maxIntensity = 0;  // the event's maximum, tenths
    int relays = 0;        // the relays the event switched (kRelayA...)

    const std::vector<Interval>& Of(Lane lane) const { return lanes[static_cast<std::size_t>(lane)]; }
    bool Used(Lane lane) const { return used[static_cast<std::size_t>(lane)]; }
    const std::string& IdleCause(Lane lane) const { return idleCauses[static_cast<std::size_t>(lane)]; }
};

/// Empty when every value is one the panel can show (the model reads them as the panel
/// does); otherwise the first parameter that is not, named as the dialog names it.
std::string SettingsFault(const settings::SettingsValues& values);

/// The timeline of `course` under `values`, which must pass SettingsFault.
Timeline BuildTimeline(const settings::SettingsValues& values, const IntensityCourse& course);

}  // namespace quivo::preview
