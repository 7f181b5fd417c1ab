// The unit's settings in words, group by group as the dialog lays them out: one sentence a
// group made of the dialog's own labels and list items ("震度5.0以上が3秒継続したらON /
// 設定時間 12秒500ミリ秒が経過したらOFF").
#pragma once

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
    std::string unitValues;  // the unit's own values: "ASI=50, AJT=30, ART=1600, APR=2"
};

/// The five groups in the dialog's order: A, B, C, the buzzer, the recording.
std::vector<GroupWords> SettingsInWords(const settings::SettingsValues& values);

}  // namespace quivo::report
