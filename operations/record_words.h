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

/// The record's local date and time as a list shows them: "2026-12-15 19:44:29"; a time of
/// another form as the record gives it.
std::string RecordTimeWords(const WorkRecord& record);

/// The record's result: "成功", or "失敗: " and the first line of its message.
std::string ResultWords(const WorkRecord& record);

/// The port with what the system knew of it: "COM3 (USB Serial Port, 0403:6001, シリアル番号
/// A12345)"; the name alone when nothing was known.
std::string PortWords(const RecordedPort& port);

/// The record numbered `number` (its place in the whole record, from 1 for the oldest) in full,
/// a line a field, in Japanese: its number, time, program, port, operation, result and message,
/// its job, and each of its values, history and job details that it holds, the settings a line
/// a parameter (SettingsWords) indented under their heading. The texts are given as recorded:
/// a caller that shows them on a terminal makes them printable.
std::vector<std::string> RecordDetailWords(std::size_t number, const WorkRecord& record);

}  // namespace quivo::operations
