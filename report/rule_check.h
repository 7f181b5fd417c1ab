// The dialog's check before a write, run on the unit's values for the report: the same
// check, on a panel of its own, with its warning kept instead of shown.
#pragma once

#include <string>

#include "settings/strict_settings_file.h"

namespace quivo::report {

struct RuleCheck {
    bool passed = false;
    std::string warning;  // the warning the dialog would show; empty when every rule holds
};

/// The check the dialog makes before it writes, on `values` as the dialog would show them.
RuleCheck CheckRules(const settings::SettingsValues& values);

}  // namespace quivo::report
