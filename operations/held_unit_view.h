// A unit view over values held in memory, for the front-ends that show no panel: the command
// line, the commissioning report's read and the bench. It keeps the values exactly as given,
// also those the dialog's lists could not show.
#pragma once

#include <array>
#include <optional>

#include "operations/unit_view.h"

namespace quivo::operations {

class HeldUnitView final : public UnitView {
public:
    /// The unit on `port`, its settings held as `settings` until an operation shows others.
    explicit HeldUnitView(std::string port, const settings::SettingsValues& settings = {})
        : port_(std::move(port)), settings_(settings)
    {}

    std::string PortName() const override { return port_; }
    settings::SettingsValues Settings() const override { return settings_; }
    void ShowSetting(std::size_t index, std::int32_t value) override { settings_.at(index) = value; }
    void ShowHistory(const protocol::HistoryReport& report) override { history_ = report; }
    void ShowMaximumCleared() override {}
    void ShowHistoryDeleted() override {}
    bool TestRunning(Output output) const override { return running_[static_cast<std::size_t>(output)]; }
    void ShowTestRunning(Output output, bool running) override { running_[static_cast<std::size_t>(output)] = running; }

    /// The maximum and history a read showed; nothing before one did.
    const std::optional<protocol::HistoryReport>& History() const { return history_; }

private:
    std::string port_;
    settings::SettingsValues settings_;
    std::optional<protocol::HistoryReport> history_;
    std::array<bool, kTestOutputs.size()> running_{};
};

}  // namespace quivo::operations
