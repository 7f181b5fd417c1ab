// Enabling of the option groups.
#include "panel/option_enabling.h"

#include <initializer_list>

namespace quivo::panel {
namespace {

using enum ControlId;

void Enable(Panel& panel, std::initializer_list<ControlId> controls, bool enabled)
{
    for (ControlId control : controls)
        panel.SetEnabled(control, enabled);
}

// "設定時間が経過したらリレーOFF" is position 1 of the A and B off-condition lists.
constexpr int kSetTimeOff = 1;
// The buzzer's timed sounding conditions start at position 2.
constexpr int kFirstTimedSounding = 2;

}  // namespace

void OnBnClickedCheckARelay(Panel& panel)
{
    if (panel.Checked(ARelayCheck) == 0) {
        Enable(panel, {AIntensityList, AContinuationList, AOffList, AMillisecondList, ASetTimeSpin, ASetTimeEdit},
               false);
        return;
    }
    Enable(panel, {AIntensityList, AContinuationList, AOffList, AMillisecondList}, true);
    OnCbnSelchangeComboAOff(panel);
}

void OnCbnSelchangeComboAOff(Panel& panel)
{
    Enable(panel, {ASetTimeSpin, ASetTimeEdit, AMillisecondList}, panel.Selection(AOffList) == kSetTimeOff);
    OnBnClickedCheckCRelay(panel);
}

void OnBnClickedCheckBRelay(Panel& panel)
{
    if (panel.Checked(BRelayCheck) == 0) {
        Enable(panel, {BIntensityList, BContinuationList, BOffList, BMillisecondList, BSetTimeSpin, BSetTimeEdit},
               false);
        return;
    }
    Enable(panel, {BIntensityList, BContinuationList, BOffList, BMillisecondList}, true);
    OnCbnSelchangeComboBOff(panel);
}

void OnCbnSelchangeComboBOff(Panel& panel)
{
    Enable(panel, {BSetTimeSpin, BSetTimeEdit, BMillisecondList}, panel.Selection(BOffList) == kSetTimeOff);
    OnBnClickedCheckCRelay(panel);
}

void OnBnClickedCheckCRelay(Panel& panel)
{
    if (panel.Checked(CRelayCheck) == 0) {
        Enable(panel, {COnList, COffList, CMillisecondList, CSetTimeSpin, CSetTimeEdit}, false);
        return;
    }
    Enable(panel, {COnList, COffList, CMillisecondList}, true);
    OnCbnSelchangeComboCOff(panel);
}

void OnCbnSelchangeComboCOff(Panel& panel)
{
    Enable(panel, {CSetTimeSpin, CSetTimeEdit, CMillisecondList}, panel.Selection(COffList) != 0);
}

void OnCbnSelchangeComboCOn(Panel&) {}

void OnBnClickedCheckBuzzer(Panel& panel)
{
    if (panel.Checked(BuzzerCheck) == 0) {
        Enable(panel, {BuzzerConditionList, BuzzerSetTimeSpin, BuzzerSetTimeEdit}, false);
        return;
    }
    Enable(panel, {BuzzerConditionList}, true);
    OnCbnSelchangeComboBuzzer(panel);
}

void OnCbnSelchangeComboBuzzer(Panel& panel)
{
    Enable(panel, {BuzzerSetTimeSpin, BuzzerSetTimeEdit}, panel.Selection(BuzzerConditionList) >= kFirstTimedSounding);
}

void OnBnClickedCheckRecord(Panel& panel)
{
    Enable(panel, {RecordStartList, RecordEndList}, panel.Checked(RecordCheck) != 0);
}

std::span<const OptionRule> UseBoxRules()
{
    static constexpr OptionRule rules[] = {
        {ARelayCheck, OnBnClickedCheckARelay}, {BRelayCheck, OnBnClickedCheckBRelay},
        {CRelayCheck, OnBnClickedCheckCRelay}, {BuzzerCheck, OnBnClickedCheckBuzzer},
        {RecordCheck, OnBnClickedCheckRecord},
    };
    return rules;
}

std::span<const OptionRule> ConditionListRules()
{
    static constexpr OptionRule rules[] = {
        {AOffList, OnCbnSelchangeComboAOff},
        {BOffList, OnCbnSelchangeComboBOff},
        {COnList, OnCbnSelchangeComboCOn},
        {COffList, OnCbnSelchangeComboCOff},
        {BuzzerConditionList, OnCbnSelchangeComboBuzzer},
    };
    return rules;
}

}  // namespace quivo::panel
