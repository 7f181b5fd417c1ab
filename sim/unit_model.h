// The simulated unit's inner state and its answers to commands, free of any I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/strict_settings_file.h"

namespace quivo::sim {

/// Not thread-safe: the owner serialises every call.
class UnitModel {
public:
    /// statePath: the stored-parameter file to load now and to write on SAVE; empty for none.
    explicit UnitModel(std::string statePath);

    /// The handshake byte: enters PC mode and gives "$>".
    std::string EnterPcMode();
    /// Carries out one command given without its CR and gives the unit's answer. The caller
    /// makes sure the unit is in PC mode. EXIT leaves PC mode and gives no answer.
    std::string Execute(std::string_view command);

    /// True between an answered handshake and EXIT.
    bool InPcMode() const { return pcMode_; }
    /// The working value of a key; 0 for a text that is no key.
    std::int32_t Parameter(std::string_view key) const;
    /// Sets the working value of a key; a text that is no key is ignored.
    void SetParameter(std::string_view key, std::int32_t value);
    /// The stored value of a key; 0 for a text that is no key.
    std::int32_t StoredParameter(std::string_view key) const;
    /// The measured maximum intensity in tenths.
    int MaxIntensity() const { return maxIntensity_; }
    /// Sets the measured maximum intensity in tenths.
    void SetMaxIntensity(int tenths) { maxIntensity_ = tenths; }
    /// The history events as (intensity in tenths, relay bit mask), in the order HIST reports them.
    const std::vector<std::pair<int, int>>& History() const { return history_; }
    /// Keeps the first nine events.
    void SetHistory(std::vector<std::pair<int, int>> events);
    /// 'A', 'B', 'C' or 'Z' (buzzer); false for any other letter.
    bool TestOutputOn(char which) const;

private:
    std::string ReadParameter(std::size_t index) const;
    std::string WriteParameter(std::size_t index, std::string_view valueText);
    std::string SwitchTestOutput(std::size_t output, std::string_view valueText);
    std::string Save();
    std::string HistoryReply() const;

    std::string statePath_;
    bool pcMode_ = false;
    // The keys, their order and a new unit's values are the tool's parameter table, which is
    // what the unit is; how the unit answers stays the simulator's own.
    settings::SettingsValues working_ = settings::kStartValues;
    settings::SettingsValues stored_ = settings::kStartValues;
    int maxIntensity_ = 52;
    std::vector<std::pair<int, int>> history_{{52, 0b001}, {38, 0b011}, {27, 0b100}};
    std::array<bool, 4> testOutputs_{};
};

}  // namespace quivo::sim
