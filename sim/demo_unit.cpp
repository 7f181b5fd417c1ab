// The state the demo's simulated unit starts in.
#include "sim/demo_unit.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace quivo::sim {
namespace {

// Set times count 1/128 s; 64 and 38 are the unit's codes for 500 ms and 300 ms.
constexpr std::int32_t kTicksPerSecond = 128;

constexpr std::pair<std::string_view, std::int32_t> kDemoParameters[] = {
    {"ASI", 50},                         // A alarm at 5.0 (start: 4.5)
    {"BSI", 55},                         // B alarm at 5.5, used below
    {"CSI", 20},                         // C release at 2.0 (start: 1.4)
    {"DSI", 30},                         // recording from 3.0 (start: 2.5)
    {"ESI", 15},                         // down to 1.5 (start: 1.0)
    {"AJT", 30},                         // A after 3 s of shaking (start: 1 s)
    {"BJT", 20},                         // B after 2 s
    {"CJT", 50},                         // C after 5 s
    {"ART", 12 * kTicksPerSecond + 64},  // A off after 12 s 500 ms
    {"BRT", 60 * kTicksPerSecond},       // unused: B goes off with the C release condition
    {"CRT", 8 * kTicksPerSecond + 38},   // C off after 8 s 300 ms
    {"BZT", 20 * kTicksPerSecond},       // the buzzer sounds for 20 s
    {"APR", 2},                          // A used, off when its set time has passed
    {"BPR", 3},                          // B used, off when the intensity falls to the C release
    {"CPR", 3},                          // C used, on after A, off when its set time has passed
    {"DPR", 1},                          // recording used
    {"BZC", 3},                          // the buzzer for its set time once A is on
};

// Relays of each history event: 5.5 and above switch A, B and C (C follows A), 5.0
// to 5.4 switch A and C.
constexpr int kA = 0b001, kB = 0b010, kC = 0b100;
constexpr int kDemoMaximum = 58;

}  // namespace

void ApplyDemoState(SimulatedUnit& unit)
{
    for (const auto& [key, value] : kDemoParameters)
        unit.SetParameter(key, value);
    unit.SetMaxIntensity(kDemoMaximum);
    unit.SetHistory({{kDemoMaximum, kA | kB | kC}, {52, kA | kC}, {56, kA | kB | kC}, {50, kA | kC}});
}

std::unique_ptr<SimulatedUnit> StartDemoUnit()
{
    auto unit = std::make_unique<SimulatedUnit>();
    ApplyDemoState(*unit);
    return unit->Start() ? std::move(unit) : nullptr;
}

}  // namespace quivo::sim
