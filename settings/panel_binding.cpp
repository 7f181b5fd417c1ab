// The two conversions between the panel's controls and settings text.
#include "settings/panel_binding.h"

#include <climits>
#include <functional>
#include <string_view>

#include "settings/device_settings.h"
#include "panel/option_enabling.h"
#include "settings/settings_line.h"

namespace quivo::settings {
namespace {

using panel::ControlId;
using panel::Panel;

// Intensity lists run from "7.9" at position 0 down to "1.0" at position 69.
constexpr std::int32_t kTopIntensity = 79;

struct SetTimeControls {
    ControlId spin;
    ControlId milliseconds;
};

struct OptionControls {
    ControlId box;
    ControlId list;
    void (*enabling)(Panel&);
};

std::int32_t IntensityOf(const Panel& panel, ControlId list)
{
    return kTopIntensity - panel.Selection(list);
}

std::int32_t ContinuationOf(const Panel& panel, ControlId list)
{
    return panel.Selection(list) * 10 + 10;
}

// A millisecond list without a selection is written with the first remainder that selects
// nothing when read back (124 to 127 have no list position): the file keeps saying that
// nobody chose the milliseconds, and the value never reads as a set time of zero.
constexpr std::int32_t kUnchosenMillisecondCode = 124;

std::int32_t SetTimeOf(const Panel& panel, SetTimeControls controls)
{
    const int position = panel.Selection(controls.milliseconds);
    const bool known = position >= 0 && position < static_cast<int>(MillisecondCodes.size());
    return panel.SpinPosition(controls.spin) * kTicksPerSecond +
           (known ? MillisecondCodes[position] : kUnchosenMillisecondCode);
}

std::int32_t OptionCodeOf(const Panel& panel, OptionControls controls)
{
    return panel.Checked(controls.box) != 0 ? panel.Selection(controls.list) + 1 : 0;
}

std::int32_t CReleaseCodeOf(const Panel& panel)
{
    if (panel.Checked(ControlId::CRelayCheck) == 0)
        return 0;
    return 1 + panel.Selection(ControlId::COnList) + 2 * panel.Selection(ControlId::COffList);
}

// List positions are worked out in 64 bits: 79 − value or value − 1 leave the 32-bit range
// for values near its ends. A position no list can have selects nothing, as any other
// out-of-range value does.
void SelectPosition(Panel& panel, ControlId list, std::int64_t position)
{
    panel.SetSelection(list, position < 0 || position > INT_MAX ? -1 : static_cast<int>(position));
}

void ApplySetTime(Panel& panel, SetTimeControls controls, std::int32_t value)
{
    panel.SetSpinPosition(controls.spin, value / kTicksPerSecond);
    SelectPosition(panel, controls.milliseconds, (value % kTicksPerSecond + 6) / 13);
}

void ApplyOptionCode(Panel& panel, OptionControls controls, std::int32_t value)
{
    panel.SetChecked(controls.box, value != 0);
    SelectPosition(panel, controls.list, value == 0 ? 0 : std::int64_t{value} - 1);
    controls.enabling(panel);
}

void ApplyCReleaseCode(Panel& panel, std::int32_t value)
{
    panel.SetChecked(ControlId::CRelayCheck, value != 0);
    // Code 1 + on + 2 × off: the lowest bit of value − 1 is the on-condition.
    const std::int64_t code = std::int64_t{value} - 1;
    SelectPosition(panel, ControlId::COnList, value == 0 ? 0 : code & 1);
    SelectPosition(panel, ControlId::COffList, value == 0 ? 0 : code / 2);
    panel::OnBnClickedCheckCRelay(panel);
    panel::OnCbnSelchangeComboCOff(panel);
}

const SetTimeControls kASetTime{ControlId::ASetTimeSpin, ControlId::AMillisecondList};
const SetTimeControls kBSetTime{ControlId::BSetTimeSpin, ControlId::BMillisecondList};
const SetTimeControls kCSetTime{ControlId::CSetTimeSpin, ControlId::CMillisecondList};
const OptionControls kAOption{ControlId::ARelayCheck, ControlId::AOffList, panel::OnBnClickedCheckARelay};
const OptionControls kBOption{ControlId::BRelayCheck, ControlId::BOffList, panel::OnBnClickedCheckBRelay};
const OptionControls kBuzzerOption{ControlId::BuzzerCheck, ControlId::BuzzerConditionList,
                                   panel::OnBnClickedCheckBuzzer};

// One row per key, in key order: how the panel gives the value and how a value sets the panel.
struct Binding {
    std::string_view key;
    std::function<std::int32_t(const Panel&)> read;
    std::function<void(Panel&, std::int32_t)> apply;
};

Binding IntensityBinding(std::string_view key, ControlId list)
{
    return {key, [list](const Panel& p) { return IntensityOf(p, list); },
            [list](Panel& p, std::int32_t v) { SelectPosition(p, list, kTopIntensity - std::int64_t{v}); }};
}

Binding ContinuationBinding(std::string_view key, ControlId list)
{
    return {key, [list](const Panel& p) { return ContinuationOf(p, list); },
            [list](Panel& p, std::int32_t v) { SelectPosition(p, list, v / 10 - 1); }};
}

Binding SetTimeBinding(std::string_view key, SetTimeControls controls)
{
    return {key, [controls](const Panel& p) { return SetTimeOf(p, controls); },
            [controls](Panel& p, std::int32_t v) { ApplySetTime(p, controls, v); }};
}

Binding OptionBinding(std::string_view key, OptionControls controls)
{
    return {key, [controls](const Panel& p) { return OptionCodeOf(p, controls); },
            [controls](Panel& p, std::int32_t v) { ApplyOptionCode(p, controls, v); }};
}

const std::vector<Binding>& Bindings()
{
    static const std::vector<Binding> bindings = {
        IntensityBinding("ASI", ControlId::AIntensityList),
        IntensityBinding("BSI", ControlId::BIntensityList),
        IntensityBinding("CSI", ControlId::CIntensityList),
        IntensityBinding("DSI", ControlId::RecordStartList),
        IntensityBinding("ESI", ControlId::RecordEndList),
        ContinuationBinding("AJT", ControlId::AContinuationList),
        ContinuationBinding("BJT", ControlId::BContinuationList),
        ContinuationBinding("CJT", ControlId::CContinuationList),
        SetTimeBinding("ART", kASetTime),
        SetTimeBinding("BRT", kBSetTime),
        SetTimeBinding("CRT", kCSetTime),
        {"BZT", [](const Panel& p) { return p.SpinPosition(ControlId::BuzzerSetTimeSpin) * kTicksPerSecond; },
         [](Panel& p, std::int32_t v) { p.SetSpinPosition(ControlId::BuzzerSetTimeSpin, v / kTicksPerSecond); }},
        OptionBinding("APR", kAOption),
        OptionBinding("BPR", kBOption),
        {"CPR", CReleaseCodeOf, ApplyCReleaseCode},
        {"DPR", [](const Panel& p) { return p.Checked(ControlId::RecordCheck) != 0 ? 1 : 0; },
         [](Panel& p, std::int32_t v) {
             p.SetChecked(ControlId::RecordCheck, v != 0);
             panel::OnBnClickedCheckRecord(p);
         }},
        OptionBinding("BZC", kBuzzerOption),
    };
    return bindings;
}

}  // namespace

std::string BuildSettingsText(const Panel& panel)
{
    std::string text;
    for (const Binding& binding : Bindings())
        text += FormatSettingsLine(binding.key, binding.read(panel));
    return text;
}

void ApplySettingsLine(Panel& panel, std::string line)
{
    const SettingsLine split = SplitSettingsLine(line);
    for (const Binding& binding : Bindings()) {
        if (binding.key == split.key) {
            binding.apply(panel, split.value);
            return;
        }
    }
}

ReadStatus ApplySettingsFile(Panel& panel, TextFileReader& file)
{
    std::string line;
    ReadStatus status;
    while ((status = file.ReadLine(line)) == ReadStatus::Line)
        ApplySettingsLine(panel, line);
    return status;
}

}  // namespace quivo::settings
