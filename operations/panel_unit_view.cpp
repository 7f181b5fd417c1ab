// The dialogs' unit view.
#include "operations/panel_unit_view.h"

#include <algorithm>

#include "panel/history_display.h"
#include "panel/panel_settings.h"

namespace quivo::operations {
namespace {

using res::ControlId;

bool AnyRelayTestRuns(const panel::Panel& panel)
{
    // The state is read from the panel itself. A relay test counts as running while its stop
    // button is enabled.
    return std::any_of(kTestOutputs.begin(), kTestOutputs.end(), [&](const TestOutput& test) {
        // The buzzer is left out here because ShowTestRunning handles its own effect on the other
        // buttons.
        return test.output != Output::Buzzer && panel.Enabled(test.stop);
    });
}

}  // namespace

std::string PanelUnitView::PortName() const
{
    return panel_.Text(ControlId::PortList);
}

settings::SettingsValues PanelUnitView::Settings() const
{
    return panel::SettingsOnPanel(panel_);
}

void PanelUnitView::ShowSetting(std::size_t index, std::int32_t value)
{
    panel::ShowSetting(panel_, index, value);
}

void PanelUnitView::ShowHistory(const protocol::HistoryReport& report)
{
    panel::ShowHistoryReport(panel_, report);
}

void PanelUnitView::ShowMaximumCleared()
{
    // "--" takes the place of the maximum that was cleared.
    panel_.SetText(ControlId::MaxIntensityBox, "--");
}

void PanelUnitView::ShowHistoryDeleted()
{
    panel_.DeleteAllRows(ControlId::HistoryList);
}

bool PanelUnitView::TestRunning(Output output) const
{
    return panel_.Enabled(TestOutputOf(output).stop);
}

void PanelUnitView::ShowTestRunning(Output output, bool running)
{
    const TestOutput& test = TestOutputOf(output);
    // The stop button is set before AnyRelayTestRuns reads it below, so a test that was just
    // stopped already counts as not running. Stopping A while B runs still leaves the buzzer, read
    // and write buttons off.
    panel_.SetEnabled(test.run, !running);
    panel_.SetEnabled(test.stop, running);
    if (output == Output::Buzzer) {
        // The buzzer test runs alone, so every relay run button and the read and write buttons
        // follow it.
        panel::EnableControls(panel_,
                              {ControlId::ATestRunButton, ControlId::BTestRunButton, ControlId::CTestRunButton,
                               ControlId::DownloadButton, ControlId::UploadButton},
                              !running);
        // Returning here keeps the relay rule below from overriding the buzzer's settings.
        return;
    }
    // The buzzer test and the read and write wait until no relay test runs.
    panel::EnableControls(panel_, {ControlId::BuzzerTestRunButton, ControlId::DownloadButton, ControlId::UploadButton},
                          !AnyRelayTestRuns(panel_));
}

}  // namespace quivo::operations
