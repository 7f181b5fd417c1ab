// Enabling of the option groups: a group's controls are enabled only while its use box is
// ticked, and set-time controls only while the group's condition needs a set time.
// The dialog runs these on the user's clicks and selection changes; the panel binding runs
// them after it has set a group from settings text. They change only enabled states.
#pragma once

#include <span>

#include "panel/panel.h"

namespace quivo::panel {

/// ARelayCheck clicked: the A group follows its tick, then its off-condition.
void OnBnClickedCheckARelay(Panel& panel);
/// AOffList changed: the A set time applies only to "設定時間が経過したらリレーOFF".
void OnCbnSelchangeComboAOff(Panel& panel);
/// BRelayCheck clicked.
void OnBnClickedCheckBRelay(Panel& panel);
/// BOffList changed.
void OnCbnSelchangeComboBOff(Panel& panel);
/// CRelayCheck clicked.
void OnBnClickedCheckCRelay(Panel& panel);
/// COffList changed: any selection but the first (also none) enables the C set time.
void OnCbnSelchangeComboCOff(Panel& panel);
/// COnList changed: no control depends on it.
void OnCbnSelchangeComboCOn(Panel& panel);
/// BuzzerCheck clicked.
void OnBnClickedCheckBuzzer(Panel& panel);
/// BuzzerConditionList changed: the two timed sounding conditions enable the buzzer set time.
void OnCbnSelchangeComboBuzzer(Panel& panel);
/// RecordCheck clicked.
void OnBnClickedCheckRecord(Panel& panel);

/// A rule with the control whose user action runs it.
struct OptionRule {
    res::ControlId control;
    void (*rule)(Panel&);
};
/// What a click on each of the five use boxes runs.
std::span<const OptionRule> UseBoxRules();
/// What the user's change of each condition list runs (a selection set by code runs nothing).
std::span<const OptionRule> ConditionListRules();

}  // namespace quivo::panel
