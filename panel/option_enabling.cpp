// Enabling of the option groups.
#include "panel/option_enabling.h"

#include <initializer_list>

namespace quivo::panel {
namespace {

using enum res::ControlId;

// "設定時間が経過したらリレーOFF" is position 1 of the A and B off-condition lists.
constexpr int kSetTimeOff = 1;
// The buzzer's timed sounding conditions start at position 2.
constexpr int kFirstTimedSounding = 2;

// A use box: ticked, its group's lists are enabled and the group's condition decides the set
// time; unticked, the lists and the set time are all disabled.
void FollowUseBox(Panel& panel, res::ControlId box, std::initializer_list<res::ControlId> lists,
                  std::initializer_list<res::ControlId> setTime, void (*condition)(Panel&))
{
    const bool used = panel.Checked(box) != 0;
    EnableControls(panel, lists, used);
    if (used)
        condition(panel);
    else
        EnableControls(panel, setTime, false);
}

}  // namespace

void OnBnClickedCheckARelay(Panel& panel)
{
    FollowUseBox(panel, ARelayCheck, {AIntensityList, AContinuationList, AOffList, AMillisecondList},
                 {ASetTimeSpin, ASetTimeEdit}, OnCbnSelchangeComboAOff);
}

void OnCbnSelchangeComboAOff(Panel& panel)
{
    EnableControls(panel, {ASetTimeSpin, ASetTimeEdit, AMillisecondList}, panel.Selection(AOffList) == kSetTimeOff);
    OnBnClickedCheckCRelay(panel);
}

void OnBnClickedCheckBRelay(Panel& panel)
{
    FollowUseBox(panel, BRelayCheck, {BIntensityList, BContinuationList, BOffList, BMillisecondList},
                 {BSetTimeSpin, BSetTimeEdit}, OnCbnSelchangeComboBOff);
}

void OnCbnSelchangeComboBOff(Panel& panel)
{
    EnableControls(panel, {BSetTimeSpin, BSetTimeEdit, BMillisecondList}, panel.Selection(BOffList) == kSetTimeOff);
    OnBnClickedCheckCRelay(panel);
}

void OnBnClickedCheckCRelay(Panel& panel)
{
    FollowUseBox(panel, CRelayCheck, {COnList, COffList, CMillisecondList}, {CSetTimeSpin, CSetTimeEdit},
                 OnCbnSelchangeComboCOff);
}

void OnCbnSelchangeComboCOff(Panel& panel)
{
    EnableControls(panel, {CSetTimeSpin, CSetTimeEdit, CMillisecondList}, panel.Selection(COffList) != 0);
}

void OnCbnSelchangeComboCOn(Panel&) {}

void OnBnClickedCheckBuzzer(Panel& panel)
{
    FollowUseBox(panel, BuzzerCheck, {BuzzerConditionList}, {BuzzerSetTimeSpin, BuzzerSetTimeEdit},
                 OnCbnSelchangeComboBuzzer);
}

void OnCbnSelchangeComboBuzzer(Panel& panel)
{
    EnableControls(panel, {BuzzerSetTimeSpin, BuzzerSetTimeEdit},
                   panel.Selection(BuzzerConditionList) >= kFirstTimedSounding);
}

void OnBnClickedCheckRecord(Panel& panel)
{
    EnableControls(panel, {RecordStartList, RecordEndList}, panel.Checked(RecordCheck) != 0);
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
