// The values of the demo's unit, in key order: every group used, set times on A, C and
// the buzzer, and every rule of the dialog's check holding.
#pragma once

#include "settings/strict_settings_file.h"

namespace quivo::report::test {

// ASI BSI CSI DSI ESI AJT BJT CJT ART BRT CRT BZT APR BPR CPR DPR BZC
inline constexpr settings::SettingsValues kDemoValues = {50,   55,   20,   30, 15, 30, 20, 50, 1600,
                                                         7680, 1062, 2560, 2,  3,  3,  1,  3};

inline settings::SettingsValues With(settings::SettingsValues values, std::size_t index, std::int32_t value)
{
    values[index] = value;
    return values;
}

}  // namespace quivo::report::test
