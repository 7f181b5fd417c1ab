// The dialog's check before a write, run on the unit's values for the report.
#include "report/rule_check.h"

#include "operations/write_to_device.h"
#include "panel/headless_panel.h"
#include "panel/start_state.h"
#include "settings/panel_binding.h"
#include "settings/text_file.h"

namespace quivo::report {
namespace {

// The report shows no box: the check's warning goes into the report instead.
class NoBoxes final : public panel::MessageBoxes {
public:
    panel::BoxAnswer Show(const std::string&, const std::string&, panel::BoxButtons) override
    {
        return panel::BoxAnswer::Ok;
    }
};

}  // namespace

RuleCheck CheckRules(const settings::SettingsValues& values)
{
    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    for (const std::string& line : settings::SplitTextLines(settings::SettingsValuesText(values)))
        settings::ApplySettingsLine(panel, line);
    NoBoxes boxes;
    const operations::Outcome checked = operations::CheckBeforeWrite(panel, boxes);
    return {checked.Done(), checked.text};
}

}  // namespace quivo::report
