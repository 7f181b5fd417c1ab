// The dialogs' unit view: the values an operation reads and shows, turned into the panel's
// controls and back at the dialog's edge.
#pragma once

#include "operations/unit_view.h"
#include "panel/panel.h"

namespace quivo::operations {

class PanelUnitView final : public UnitView {
public:
    explicit PanelUnitView(panel::Panel& panel) : panel_(panel) {}

    std::string PortName() const override;
    settings::SettingsValues Settings() const override;
    void ShowSetting(std::size_t index, std::int32_t value) override;
    void ShowHistory(const protocol::HistoryReport& report) override;
    void ShowMaximumCleared() override;
    void ShowHistoryDeleted() override;
    /// A test runs while its stop button is enabled.
    bool TestRunning(Output output) const override;
    /// The test buttons as a test switched on or off leaves them: a relay test runs beside
    /// the other relay tests, the buzzer test alone, and the read and write buttons are off
    /// while any test runs.
    void ShowTestRunning(Output output, bool running) override;

private:
    panel::Panel& panel_;
};

}  // namespace quivo::operations
