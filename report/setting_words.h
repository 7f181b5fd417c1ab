// The unit's settings in words, group by group as the dialog lays them out: one sentence a
// group made of the dialog's own labels and list items ("震度5.0以上が3秒継続したらON /
// 設定時間 12秒500ミリ秒が経過したらOFF").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/strict_settings_file.h"

namespace quivo::report {

struct GroupWords {
    std::string group;  // "A警報リレー", as the dialog's frame names it
    bool used = true;   // false when the group's use box would be clear
    /// The settings in one sentence; empty when the group is unused or one of its values
    /// cannot be shown.
    std::string words;
    /// One line for each value of the group the dialog cannot show as the unit holds it.
    std::vector<std::string> unshowable;
    std::vector<std::size_t> keys;  // the group's values, as places in the key order
};

/// The five groups in the dialog's order: A, B, C, the buzzer, the recording.
std::vector<GroupWords> SettingsInWords(const settings::SettingsValues& values);

/// One value a write changed, in the dialog's words.
struct SettingChange {
    std::size_t key;     // its place in the key order
    std::string label;   // "A警報リレー A警報震度", as the dialog names it
    std::string before;  // as the dialog shows the value: "5.0", "12秒 500ミリ秒", a list's item
    std::string after;
};

/// The values that differ between `before` and `after`, group by group in the dialog's order.
std::vector<SettingChange> ChangedSettings(const settings::SettingsValues& before,
                                           const settings::SettingsValues& after);

}  // namespace quivo::report
