// What a read of the unit gives the command line, and the ways it is printed: settings
// lines, CSV lines for the maximum and the history, one JSON document, and a diff.
#pragma once

#include <string>
#include <vector>

#include "protocol/history_faults.h"
#include "settings/strict_settings_file.h"

namespace quivo::cli {

struct UnitReading {
    settings::SettingsValues values{};                  // as the unit gave them
    std::string exportText;                             // the unit's values as settings lines
    std::string maximum;                                // "4.5", or "--" after a clear
    std::vector<std::vector<std::string>> history;      // rows: number, intensity, relays
    std::vector<protocol::HistoryFault> historyFaults;  // what the maximum and rows do not show
};

/// The reading of the values and the history the unit gave.
UnitReading ReadingOf(const settings::SettingsValues& values, const protocol::HistoryReport& history);

/// One line for each value the dialog could not show as the unit holds it ("ASI,0 (label):
/// ..."), in key order, then one for each value of the maximum and the history; empty when
/// the dialog shows them all.
std::vector<std::string> UnshowableValues(const UnitReading& reading);

/// "max,4.5" and one "history,N,I,RELAYS" line per event, as CSV (a relay set with a comma
/// is quoted).
std::string MaximumAndHistoryCsv(const UnitReading& reading);

/// One JSON document: every key with its value and its meaning, the maximum, the history.
std::string ReadingJson(const UnitReading& reading);

/// One line per key whose values differ: key, label, the unit's value and the file's, both
/// as the dialog shows them, separated by tabs.
std::vector<std::string> DiffLines(const settings::SettingsValues& unit, const settings::SettingsValues& file);

}  // namespace quivo::cli
