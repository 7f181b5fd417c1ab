// A work record in words for the user, the same in "quivo-cli log" and in the dialogs' record
// window: its operation named in Japanese, its settings as the dialog shows them.
#pragma once

#include <string>
#include <vector>

#include "operations/work_record.h"
#include "settings/settings_values.h"

namespace quivo::operations {

/// The record's operation in Japanese: "読み込み", "書き込み", "A警報リレー試験 ON",
/// "A警報リレー・C解除リレー試験 OFF" (the tests the dialog switched off as it ended),
/// "作業開始"; an operation of no name known here (a later version's) as the record gives it.
std::string OperationWords(const WorkRecord& record);

/// `values` a line a parameter, as the dialog shows them: "A警報リレー A警報震度: 4.5"; a value
/// the dialog cannot show as "表示できない値(…)" (settings::MeaningOf).
std::vector<std::string> SettingsWords(const settings::SettingsValues& values);

}  // namespace quivo::operations
