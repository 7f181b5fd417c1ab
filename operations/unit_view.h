// What an operation reads from its front-end and shows there, in values: the port the user
// chose, the settings held for the unit, its maximum and history, the tests running. The
// dialogs give a view over their panel (operations/panel_unit_view.h), the only place that
// turns the values into controls and back; the command line, the report and the bench give
// one over values held in memory (operations/held_unit_view.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "operations/test_outputs.h"
#include "protocol/history_report.h"
#include "settings/settings_values.h"

namespace quivo::operations {

class UnitView {
public:
    virtual ~UnitView() = default;

    /// The port the operations open: the port list's text in the dialogs.
    virtual std::string PortName() const = 0;

    /// The settings held now, as a write sends them.
    virtual settings::SettingsValues Settings() const = 0;
    /// Holds `value` for the parameter at `index` (key order), as a line of settings text
    /// sets it: a read and an import give the values one by one.
    virtual void ShowSetting(std::size_t index, std::int32_t value) = 0;

    /// The unit's maximum and history, as a read gives them.
    virtual void ShowHistory(const protocol::HistoryReport& report) = 0;
    /// The unit's maximum was cleared.
    virtual void ShowMaximumCleared() = 0;
    /// The unit's history was deleted.
    virtual void ShowHistoryDeleted() = 0;

    /// Whether a test switched `output` on and no test has switched it off since.
    virtual bool TestRunning(Output output) const = 0;
    virtual void ShowTestRunning(Output output, bool running) = 0;
};

/// Shows what one line of settings text (without its line end) sets; a line whose key is none
/// of the seventeen, matched exactly, changes nothing.
void ShowSettingsLine(UnitView& unit, std::string_view line);

}  // namespace quivo::operations
