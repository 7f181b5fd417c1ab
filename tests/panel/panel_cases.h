// Cases every panel must pass, the dialog's widgets and the in-memory panel alike:
// the start state, both conversions with settings text, the option enabling and the port list.
// A test binary instantiates them with a factory type that has
//   static std::shared_ptr<quivo::panel::Panel> Make();  // a panel in its start state
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "panel/option_enabling.h"
#include "panel/panel.h"
#include "panel/panel_settings.h"
#include "panel/port_list.h"
#include "settings/settings_check.h"
#include "settings/strict_settings_file.h"
#include "tests/settings/rule_cases.h"

namespace quivo::panel::cases {

using enum res::ControlId;

// Every control whose enabled state the option rules decide, plus the two they never touch.
inline const std::vector<res::ControlId> kGroupControls = {
    AIntensityList,   AContinuationList,   AOffList,          ASetTimeEdit,      ASetTimeSpin,    AMillisecondList,
    BIntensityList,   BContinuationList,   BOffList,          BSetTimeEdit,      BSetTimeSpin,    BMillisecondList,
    CIntensityList,   CContinuationList,   COnList,           COffList,          CSetTimeEdit,    CSetTimeSpin,
    CMillisecondList, BuzzerConditionList, BuzzerSetTimeEdit, BuzzerSetTimeSpin, RecordStartList, RecordEndList,
};

// Gathers the enabled members of kGroupControls into a set, so an enabling case compares the whole
// group at once and any control wrongly enabled or disabled shows as a difference.
inline std::set<res::ControlId> EnabledGroupControls(const Panel& panel)
{
    std::set<res::ControlId> enabled;
    for (res::ControlId id : kGroupControls)
        if (panel.Enabled(id))
            enabled.insert(id);
    return enabled;
}

// Finds the value a key would be saved with. It renders the panel's settings as text and takes
// what follows "KEY," up to the next newline: in "ASI,45\nBSI,25\n", key "ASI" gives "45". A key
// not in the text gives "(missing)". On a last line without a newline, end is npos and substr
// takes the rest of the text.
inline std::string SettingValue(const Panel& panel, const std::string& key)
{
    const std::string text = settings::SettingsValuesText(SettingsOnPanel(panel));
    const auto at = text.find(key + ",");
    if (at == std::string::npos)
        return "(missing)";
    const auto end = text.find('\n', at);
    return text.substr(at + key.size() + 1, end - at - key.size() - 1);
}

// One settings line applied to a fresh start-state panel, with the list positions, box ticks and
// spin positions it must leave, and the text the key is then written back with. An empty vector
// checks nothing of that kind.
struct ConversionCase {
    const char* name;
    const char* line;
    std::vector<std::pair<res::ControlId, int>> selections;
    std::vector<std::pair<res::ControlId, int>> ticks;
    std::vector<std::pair<res::ControlId, int>> spins;
    const char* key;
    const char* writtenBack;
};

// Built once on first call and shared by every instantiation.
inline const std::vector<ConversionCase>& AllConversionCases()
{
    // Time values are seconds × 128 plus a millisecond code, as the round-trip test builds them.
    // ART,320 is 2 × 128 + 64, and 64 is the sixth code, so the spin shows 2 and the list position
    // is 5. Intensity positions are 79 − value, so BSI,33 selects 46 and ESI,10 selects 69. Values
    // outside 10–79 select nothing and are written back as 80. AJT,15 selects 0 and is written 10,
    // so continuation values are kept only to tens. The buzzer time keeps whole seconds: BZT,200
    // is written 128.
    static const std::vector<ConversionCase> cases = {
        {"art_320_is_2s_500ms", "ART,320", {{AMillisecondList, 5}}, {}, {{ASetTimeSpin, 2}}, "ART", "320"},
        {"art_remainder_20_selects_200ms",
         "ART,7700",
         {{AMillisecondList, 2}},
         {},
         {{ASetTimeSpin, 60}},
         "ART",
         "7706"},
        {"art_remainder_124_selects_nothing_and_is_kept",
         "ART,7804",
         {{AMillisecondList, -1}},
         {},
         {{ASetTimeSpin, 60}},
         "ART",
         "7804"},
        {"art_below_1s_without_ms_never_written_as_0",
         "ART,127",
         {{AMillisecondList, -1}},
         {},
         {{ASetTimeSpin, 0}},
         "ART",
         "124"},
        {"brt_uses_b_controls", "BRT,141", {{BMillisecondList, 1}}, {}, {{BSetTimeSpin, 1}}, "BRT", "141"},
        {"crt_uses_c_controls", "CRT,115", {{CMillisecondList, 9}}, {}, {{CSetTimeSpin, 0}}, "CRT", "115"},
        {"ajt_15_selects_1", "AJT,15", {{AContinuationList, 0}}, {}, {}, "AJT", "10"},
        {"ajt_95_selects_9", "AJT,95", {{AContinuationList, 8}}, {}, {}, "AJT", "90"},
        {"ajt_5_selects_nothing", "AJT,5", {{AContinuationList, -1}}, {}, {}, "AJT", "0"},
        {"ajt_100_selects_nothing", "AJT,100", {{AContinuationList, -1}}, {}, {}, "AJT", "0"},
        {"asi_80_selects_nothing_written_80", "ASI,80", {{AIntensityList, -1}}, {}, {}, "ASI", "80"},
        {"asi_9_selects_nothing_written_80", "ASI,9", {{AIntensityList, -1}}, {}, {}, "ASI", "80"},
        {"esi_10_is_last_item", "ESI,10", {{RecordEndList, 69}}, {}, {}, "ESI", "10"},
        {"bzt_200_is_1s", "BZT,200", {}, {}, {{BuzzerSetTimeSpin, 1}}, "BZT", "128"},
        // A ticked group whose condition list shows nothing is written with the first code past
        // the list, which shows it so again: never as a group that is not used.
        {"apr_4_ticks_with_empty_list_written_back_4", "APR,4", {{AOffList, -1}}, {{ARelayCheck, 1}}, {}, "APR", "4"},
        {"apr_0_unticks_and_resets_list", "APR,0", {{AOffList, 0}}, {{ARelayCheck, 0}}, {}, "APR", "0"},
        {"apr_3_is_third_condition", "APR,3", {{AOffList, 2}}, {{ARelayCheck, 1}}, {}, "APR", "3"},
        {"bpr_2_is_set_time_off", "BPR,2", {{BOffList, 1}}, {{BRelayCheck, 1}}, {}, "BPR", "2"},
        {"dpr_2_ticks_written_1", "DPR,2", {}, {{RecordCheck, 1}}, {}, "DPR", "1"},
        {"dpr_0_unticks", "DPR,0", {}, {{RecordCheck, 0}}, {}, "DPR", "0"},
        {"cpr_4_after_b_set_time", "CPR,4", {{COnList, 1}, {COffList, 1}}, {{CRelayCheck, 1}}, {}, "CPR", "4"},
        {"cpr_1_after_a_stop_button", "CPR,1", {{COnList, 0}, {COffList, 0}}, {{CRelayCheck, 1}}, {}, "CPR", "1"},
        {"cpr_0_unticks_and_resets_lists", "CPR,0", {{COnList, 0}, {COffList, 0}}, {{CRelayCheck, 0}}, {}, "CPR", "0"},
        {"bzc_4_is_b_timed", "BZC,4", {{BuzzerConditionList, 3}}, {{BuzzerCheck, 1}}, {}, "BZC", "4"},
        {"bzc_0_unticks", "BZC,0", {{BuzzerConditionList, 0}}, {{BuzzerCheck, 0}}, {}, "BZC", "0"},
        {"value_with_space_and_second_comma", "BSI, 33,junk", {{BIntensityList, 46}}, {}, {}, "BSI", "33"},
        {"value_4_5_reads_4_and_selects_nothing", "CSI,4.5", {{CIntensityList, -1}}, {}, {}, "CSI", "80"},
        {"key_alone_applies_0", "DSI", {{RecordStartList, -1}}, {}, {}, "DSI", "80"},
        {"art_negative_seconds_limited_to_0", "ART,-256", {{AMillisecondList, 0}}, {}, {{ASetTimeSpin, 0}}, "ART", "0"},
        {"art_beyond_range_limited",
         "ART,2147483647",
         {{AMillisecondList, -1}},
         {},
         {{ASetTimeSpin, 604800}},
         "ART",
         "77414524"},
        {"bzt_below_1s_limited_to_1s", "BZT,100", {}, {}, {{BuzzerSetTimeSpin, 1}}, "BZT", "128"},
        // Values at the ends of the 32-bit range: 79 − value and value − 1 leave it, and
        // must still select nothing like any other value out of range.
        {"bsi_int_min_selects_nothing", "BSI,-2147483648", {{BIntensityList, -1}}, {}, {}, "BSI", "80"},
        {"asi_below_int_min_selects_nothing", "ASI,-2147483649", {{AIntensityList, -1}}, {}, {}, "ASI", "80"},
        {"asi_int_max_selects_nothing", "ASI,2147483647", {{AIntensityList, -1}}, {}, {}, "ASI", "80"},
        {"ajt_int_min_selects_nothing", "AJT,-2147483648", {{AContinuationList, -1}}, {}, {}, "AJT", "0"},
        {"apr_int_min_ticks_with_empty_list", "APR,-2147483648", {{AOffList, -1}}, {{ARelayCheck, 1}}, {}, "APR", "4"},
        {"bzc_int_max_ticks_with_empty_list",
         "BZC,2147483647",
         {{BuzzerConditionList, -1}},
         {{BuzzerCheck, 1}},
         {},
         "BZC",
         "5"},
        {"cpr_int_min_leaves_off_list_empty",
         "CPR,-2147483648",
         {{COnList, 1}, {COffList, -1}},
         {{CRelayCheck, 1}},
         {},
         "CPR",
         "6"},
        {"art_int_min_is_a_whole_second_limited_to_0",
         "ART,-2147483648",
         {{AMillisecondList, 0}},
         {},
         {{ASetTimeSpin, 0}},
         "ART",
         "0"},
        {"crt_just_above_int_min_selects_no_ms",
         "CRT,-2147483647",
         {{CMillisecondList, -1}},
         {},
         {{CSetTimeSpin, 0}},
         "CRT",
         "124"},
    };
    // The int extremes overflow 79 − value and value − 1, so they check that conversion still
    // selects nothing. ART,2147483647 keeps the maximum 604800 seconds plus 124: 604800 × 128 +
    // 124 = 77414524.
    return cases;
}

// Lines that must change nothing at all.
inline const std::vector<const char*>& IgnoredLines()
{
    // The line is ignored when it is empty, has a leading space, has a space before the comma, has
    // a lower-case or unknown key, has no comma, or is a lone comma. Each ignored line must leave
    // both the settings text and the enabled group at the start state.
    static const std::vector<const char*> lines = {"", " ASI,20", "ASI ,20", "asi,20", "XYZ,1", "some text", ","};
    return lines;
}

// An action taken on a start-state panel, and the exact set of kGroupControls that must be enabled
// after it.
struct EnablingCase {
    const char* name;
    std::function<void(Panel&)> act;
    std::set<res::ControlId> enabled;
};

// Sets the box and then calls the handler itself, as a click would. Panel setters alone run no
// rule, so a case that skips the handler changes only the control's state.
inline void Tick(Panel& p, res::ControlId box, bool ticked, void (*handler)(Panel&))
{
    p.SetChecked(box, ticked);
    handler(p);
}

// Like Tick for a list: the position goes in first, so the handler reads the new selection.
inline void Pick(Panel& p, res::ControlId list, int position, void (*handler)(Panel&))
{
    p.SetSelection(list, position);
    handler(p);
}

// Group controls enabled in the start state. It is the complement, within kGroupControls, of the
// disabled set in StartStateControlByControl; C's intensity and continuation lists are enabled
// even though C starts unticked.
inline const std::set<res::ControlId> kStartEnabled = {AIntensityList,  AContinuationList, AOffList,
                                                       CIntensityList,  CContinuationList, BuzzerConditionList,
                                                       RecordStartList, RecordEndList};

// Works on a copy of base. Removal runs after insertion, so an id named in both lists ends up
// absent.
inline std::set<res::ControlId> With(std::set<res::ControlId> base, std::initializer_list<res::ControlId> add,
                                     std::initializer_list<res::ControlId> remove = {})
{
    base.insert(add.begin(), add.end());
    for (res::ControlId id : remove)
        base.erase(id);
    return base;
}

inline const std::vector<EnablingCase>& AllEnablingCases()
{
    // Each action runs on its own fresh panel from the factory, so the expected sets are always
    // relative to kStartEnabled.
    static const std::vector<EnablingCase> cases = {
        {"start_state", [](Panel&) {}, kStartEnabled},
        {"a_set_time_off_enables_a_set_time", [](Panel& p) { Pick(p, AOffList, 1, OnCbnSelchangeComboAOff); },
         With(kStartEnabled, {ASetTimeEdit, ASetTimeSpin, AMillisecondList})},
        {"a_third_condition_disables_set_time_again",
         [](Panel& p) {
             // Choosing the set-time condition enables A's time controls, and the third condition
             // must disable them again.
             Pick(p, AOffList, 1, OnCbnSelchangeComboAOff);
             Pick(p, AOffList, 2, OnCbnSelchangeComboAOff);
         },
         kStartEnabled},
        {"a_unticked_disables_group", [](Panel& p) { Tick(p, ARelayCheck, false, OnBnClickedCheckARelay); },
         With(kStartEnabled, {}, {AIntensityList, AContinuationList, AOffList})},
        {"a_ticked_with_no_off_selection_keeps_set_time_disabled",
         [](Panel& p) { Pick(p, AOffList, -1, OnCbnSelchangeComboAOff); }, kStartEnabled},
        {"b_ticked_with_first_condition", [](Panel& p) { Tick(p, BRelayCheck, true, OnBnClickedCheckBRelay); },
         With(kStartEnabled, {BIntensityList, BContinuationList, BOffList})},
        {"b_ticked_with_set_time_off",
         [](Panel& p) {
             // The selection is set without its handler, so only the B tick's handler sees it and
             // must enable the time controls from it.
             p.SetSelection(BOffList, 1);
             Tick(p, BRelayCheck, true, OnBnClickedCheckBRelay);
         },
         With(kStartEnabled,
              {BIntensityList, BContinuationList, BOffList, BSetTimeEdit, BSetTimeSpin, BMillisecondList})},
        {"b_unticked_again_keeps_selection_disables_all",
         [](Panel& p) {
             // Unticking keeps the set-time selection in the list yet disables every B control,
             // which gives the start set again.
             p.SetSelection(BOffList, 1);
             Tick(p, BRelayCheck, true, OnBnClickedCheckBRelay);
             Tick(p, BRelayCheck, false, OnBnClickedCheckBRelay);
         },
         kStartEnabled},
        {"c_ticked_first_off_condition", [](Panel& p) { Tick(p, CRelayCheck, true, OnBnClickedCheckCRelay); },
         With(kStartEnabled, {COnList, COffList})},
        {"c_ticked_set_time_off",
         [](Panel& p) {
             // The tick comes first, so the off-list handler runs with C already enabled.
             Tick(p, CRelayCheck, true, OnBnClickedCheckCRelay);
             Pick(p, COffList, 1, OnCbnSelchangeComboCOff);
         },
         With(kStartEnabled, {COnList, COffList, CSetTimeEdit, CSetTimeSpin, CMillisecondList})},
        {"c_ticked_no_off_selection_enables_set_time",
         [](Panel& p) {
             // Unlike A, C with no off selection enables its time controls.
             p.SetSelection(COffList, -1);
             Tick(p, CRelayCheck, true, OnBnClickedCheckCRelay);
         },
         With(kStartEnabled, {COnList, COffList, CSetTimeEdit, CSetTimeSpin, CMillisecondList})},
        {"c_on_condition_changes_nothing",
         [](Panel& p) {
             // The on-condition handler must not touch the off list's time controls.
             Tick(p, CRelayCheck, true, OnBnClickedCheckCRelay);
             Pick(p, COnList, 1, OnCbnSelchangeComboCOn);
         },
         With(kStartEnabled, {COnList, COffList})},
        {"buzzer_timed_conditions_enable_set_time",
         [](Panel& p) { Pick(p, BuzzerConditionList, 2, OnCbnSelchangeComboBuzzer); },
         With(kStartEnabled, {BuzzerSetTimeEdit, BuzzerSetTimeSpin})},
        {"buzzer_fourth_condition_enables_set_time",
         [](Panel& p) { Pick(p, BuzzerConditionList, 3, OnCbnSelchangeComboBuzzer); },
         With(kStartEnabled, {BuzzerSetTimeEdit, BuzzerSetTimeSpin})},
        {"buzzer_second_condition_keeps_set_time_disabled",
         [](Panel& p) { Pick(p, BuzzerConditionList, 1, OnCbnSelchangeComboBuzzer); }, kStartEnabled},
        {"buzzer_no_selection_keeps_set_time_disabled",
         [](Panel& p) { Pick(p, BuzzerConditionList, -1, OnCbnSelchangeComboBuzzer); }, kStartEnabled},
        {"buzzer_unticked",
         [](Panel& p) {
             // A timed condition enabled the buzzer time controls; unticking must disable those
             // together with the condition list.
             Pick(p, BuzzerConditionList, 2, OnCbnSelchangeComboBuzzer);
             Tick(p, BuzzerCheck, false, OnBnClickedCheckBuzzer);
         },
         With(kStartEnabled, {}, {BuzzerConditionList})},
        {"record_unticked", [](Panel& p) { Tick(p, RecordCheck, false, OnBnClickedCheckRecord); },
         With(kStartEnabled, {}, {RecordStartList, RecordEndList})},
        {"applied_bpr_2_enables_b_set_time", [](Panel& p) { ApplySettingsLine(p, "BPR,2"); },
         With(kStartEnabled,
              {BIntensityList, BContinuationList, BOffList, BSetTimeEdit, BSetTimeSpin, BMillisecondList})},
        {"applied_cpr_3_enables_c_set_time", [](Panel& p) { ApplySettingsLine(p, "CPR,3"); },
         With(kStartEnabled, {COnList, COffList, CSetTimeEdit, CSetTimeSpin, CMillisecondList})},
        {"applied_cpr_6_leaves_off_list_empty_and_set_time_enabled", [](Panel& p) { ApplySettingsLine(p, "CPR,6"); },
         With(kStartEnabled, {COnList, COffList, CSetTimeEdit, CSetTimeSpin, CMillisecondList})},
        {"applied_apr_0_disables_a_group", [](Panel& p) { ApplySettingsLine(p, "APR,0"); },
         With(kStartEnabled, {}, {AIntensityList, AContinuationList, AOffList})},
        {"applied_apr_4_keeps_set_time_disabled", [](Panel& p) { ApplySettingsLine(p, "APR,4"); }, kStartEnabled},
        {"applied_bzc_3_enables_buzzer_set_time", [](Panel& p) { ApplySettingsLine(p, "BZC,3"); },
         With(kStartEnabled, {BuzzerSetTimeEdit, BuzzerSetTimeSpin})},
        {"applied_dpr_0_disables_recording", [](Panel& p) { ApplySettingsLine(p, "DPR,0"); },
         With(kStartEnabled, {}, {RecordStartList, RecordEndList})},
        {"applied_threshold_runs_no_enabling",
         [](Panel& p) {
             // B's intensity list is enabled by hand. The threshold line must leave it enabled,
             // since applying such a line runs no enabling rule, while a BPR line would.
             p.SetEnabled(BIntensityList, true);
             ApplySettingsLine(p, "BSI,30");
         },
         With(kStartEnabled, {BIntensityList})},
    };
    return cases;
}

// Full settings text of the start panel, in the key order SettingsValuesText writes it. Several
// tests compare it whole, so a change of order or of any start value breaks them all.
inline const char* kStartSettingsText =
    "ASI,45\nBSI,25\nCSI,14\nDSI,25\nESI,10\nAJT,10\nBJT,10\nCJT,10\nART,7680\nBRT,7680\nCRT,7680\n"
    "BZT,7680\nAPR,1\nBPR,0\nCPR,0\nDPR,1\nBZC,1\n";

// Each test gets its own panel in panel_ from Factory::Make. The looping tests call
// TypeParam::Make per case, so no case sees another's changes.
template <class Factory>
class PanelRules : public ::testing::Test {
protected:
    std::shared_ptr<Panel> panel_ = Factory::Make();
};

TYPED_TEST_SUITE_P(PanelRules);

TYPED_TEST_P(PanelRules, StartStateControlByControl)
{
    Panel& p = *this->panel_;
    // Only the A relay, buzzer and record boxes start ticked.
    for (auto [box, ticked] : std::vector<std::pair<res::ControlId, int>>{
             {ARelayCheck, 1}, {BRelayCheck, 0}, {CRelayCheck, 0}, {BuzzerCheck, 1}, {RecordCheck, 1}})
        EXPECT_EQ(p.Checked(box), ticked) << static_cast<int>(box);
    // Text shown by each list and time edit at start: intensities in tenths, continuation and
    // millisecond positions, the Japanese condition labels, and 60 in each time edit.
    for (auto [list, text] :
         std::vector<std::pair<res::ControlId, const char*>>{{AIntensityList, "4.5"},
                                                             {BIntensityList, "2.5"},
                                                             {CIntensityList, "1.4"},
                                                             {RecordStartList, "2.5"},
                                                             {RecordEndList, "1.0"},
                                                             {AContinuationList, "1"},
                                                             {BContinuationList, "1"},
                                                             {CContinuationList, "1"},
                                                             {AMillisecondList, "0"},
                                                             {BMillisecondList, "0"},
                                                             {CMillisecondList, "0"},
                                                             {AOffList, "停止ボタンが押されたらリレーOFF"},
                                                             {BOffList, "停止ボタンが押されたらリレーOFF"},
                                                             {COnList, "A警報リレーがONの後"},
                                                             {COffList, "停止ボタンが押されたらリレーOFF"},
                                                             {BuzzerConditionList, "A警報リレーがONの間"},
                                                             {ASetTimeEdit, "60"},
                                                             {BSetTimeEdit, "60"},
                                                             {CSetTimeEdit, "60"},
                                                             {BuzzerSetTimeEdit, "60"}})
        EXPECT_EQ(p.Text(list), text) << static_cast<int>(list);

    // Controls disabled at start, the four test stop buttons among them. Every other control in
    // the list below must be enabled.
    const std::set<res::ControlId> disabled = {
        ASetTimeSpin,      ASetTimeEdit,    AMillisecondList, BIntensityList,   BContinuationList,
        BOffList,          BSetTimeSpin,    BSetTimeEdit,     BMillisecondList, COnList,
        COffList,          CSetTimeSpin,    CSetTimeEdit,     CMillisecondList, BuzzerSetTimeSpin,
        BuzzerSetTimeEdit, ATestStopButton, BTestStopButton,  CTestStopButton,  BuzzerTestStopButton};
    for (res::ControlId id : {QuitButton,
                              PortList,
                              ImportButton,
                              ExportButton,
                              DownloadButton,
                              UploadButton,
                              PcExitButton,
                              GetPortButton,
                              ARelayCheck,
                              AIntensityList,
                              AContinuationList,
                              AOffList,
                              AMillisecondList,
                              ASetTimeEdit,
                              ASetTimeSpin,
                              BRelayCheck,
                              BIntensityList,
                              BContinuationList,
                              BOffList,
                              BMillisecondList,
                              BSetTimeEdit,
                              BSetTimeSpin,
                              CRelayCheck,
                              CIntensityList,
                              CContinuationList,
                              COnList,
                              COffList,
                              CMillisecondList,
                              CSetTimeEdit,
                              CSetTimeSpin,
                              BuzzerCheck,
                              BuzzerConditionList,
                              BuzzerSetTimeEdit,
                              BuzzerSetTimeSpin,
                              RecordCheck,
                              RecordStartList,
                              RecordEndList,
                              MaxIntensityBox,
                              ClearMaxButton,
                              DeleteHistoryButton,
                              HistoryList,
                              SeismicClassButton,
                              ATestRunButton,
                              ATestStopButton,
                              BTestRunButton,
                              BTestStopButton,
                              CTestRunButton,
                              CTestStopButton,
                              BuzzerTestRunButton,
                              BuzzerTestStopButton})
        EXPECT_EQ(p.Enabled(id), !disabled.contains(id)) << static_cast<int>(id);
    // The maximum box starts empty, not "--", and the history list has no rows.
    EXPECT_EQ(p.Text(MaxIntensityBox), "");
    EXPECT_TRUE(p.Rows(HistoryList).empty());
    // The panel must also read back as the exact start settings text.
    EXPECT_EQ(settings::SettingsValuesText(SettingsOnPanel(p)), kStartSettingsText);
}

TYPED_TEST_P(PanelRules, ConversionCases)
{
    for (const ConversionCase& c : AllConversionCases()) {
        std::shared_ptr<Panel> panel = TypeParam::Make();
        // A fresh panel per case, so each checks one line applied to the start state alone.
        ApplySettingsLine(*panel, c.line);
        for (auto [list, position] : c.selections)
            EXPECT_EQ(panel->Selection(list), position) << c.name << " list " << static_cast<int>(list);
        for (auto [box, ticked] : c.ticks)
            EXPECT_EQ(panel->Checked(box), ticked) << c.name << " box " << static_cast<int>(box);
        for (auto [spin, seconds] : c.spins)
            EXPECT_EQ(panel->SpinPosition(spin), seconds) << c.name << " spin " << static_cast<int>(spin);
        // The written-back value can differ from the line, as with ART,7700 written as 7706,
        // because it is read from the controls the line set.
        EXPECT_EQ(SettingValue(*panel, c.key), c.writtenBack) << c.name;
    }
}

TYPED_TEST_P(PanelRules, IgnoredLinesChangeNothing)
{
    for (const char* line : IgnoredLines()) {
        std::shared_ptr<Panel> panel = TypeParam::Make();
        // Even a line that is ignored goes through the same entry point as a real one.
        ApplySettingsLine(*panel, line);
        EXPECT_EQ(settings::SettingsValuesText(SettingsOnPanel(*panel)), kStartSettingsText)
            << "line: '" << line << "'";
        EXPECT_EQ(EnabledGroupControls(*panel), kStartEnabled) << "line: '" << line << "'";
    }
}

TYPED_TEST_P(PanelRules, EveryProducedValueSurvivesARoundTrip)
{
    Panel& p = *this->panel_;
    // Each round trip applies "KEY,value" to the one shared panel and requires the same text back,
    // so every line must fully overwrite what earlier iterations set.
    auto roundTrip = [&p](const std::string& key, std::int32_t value) {
        ApplySettingsLine(p, key + "," + std::to_string(value));
        return SettingValue(p, key) == std::to_string(value);
    };
    // Intensity values 10 through 79, the range the lists cover.
    for (const char* key : {"ASI", "BSI", "CSI", "DSI", "ESI"})
        for (int v = 10; v <= 79; ++v)
            EXPECT_TRUE(roundTrip(key, v)) << key << " " << v;
    // Continuation values in tens only, since other values are written back rounded to tens.
    for (const char* key : {"AJT", "BJT", "CJT"})
        for (int v = 10; v <= 90; v += 10)
            EXPECT_TRUE(roundTrip(key, v)) << key << " " << v;
    // Every millisecond code at several second counts, up to the 604800 limit, must come back
    // unchanged.
    for (const char* key : {"ART", "BRT", "CRT"})
        for (int seconds : {0, 1, 59, 60, 3600, 604800})
            for (int code : {0, 13, 26, 38, 51, 64, 77, 90, 102, 115})
                EXPECT_TRUE(roundTrip(key, seconds * 128 + code)) << key << " " << seconds << "s code " << code;
    // Buzzer times only as whole seconds of at least one, since the code part is dropped and
    // smaller values are raised to one second.
    for (int seconds : {1, 2, 60, 604800})
        EXPECT_TRUE(roundTrip("BZT", seconds * 128)) << seconds;
    // APR and BPR take 0–3; CPR and BZC below take 0–4, and DPR only 0 or 1.
    for (const char* key : {"APR", "BPR"})
        for (int v = 0; v <= 3; ++v)
            EXPECT_TRUE(roundTrip(key, v)) << key << " " << v;
    for (const char* key : {"CPR", "BZC"})
        for (int v = 0; v <= 4; ++v)
            EXPECT_TRUE(roundTrip(key, v)) << key << " " << v;
    for (int v = 0; v <= 1; ++v)
        EXPECT_TRUE(roundTrip("DPR", v));
}

TYPED_TEST_P(PanelRules, LaterLineOfAKeyWins)
{
    Panel& p = *this->panel_;
    // Both lines set the same key; only the last one applied is kept.
    ApplySettingsLine(p, "ASI,50");
    ApplySettingsLine(p, "ASI,60");
    EXPECT_EQ(SettingValue(p, "ASI"), "60");
}

TYPED_TEST_P(PanelRules, EnablingCases)
{
    for (const EnablingCase& c : AllEnablingCases()) {
        std::shared_ptr<Panel> panel = TypeParam::Make();
        // The action may call handlers or ApplySettingsLine; only the enabled set is checked
        // afterwards.
        c.act(*panel);
        EXPECT_EQ(EnabledGroupControls(*panel), c.enabled) << c.name;
    }
}

TYPED_TEST_P(PanelRules, DisabledControlsKeepTheirState)
{
    Panel& p = *this->panel_;
    // BPR,2 selects off position 1 and BRT,320 gives 2 seconds with millisecond position 5.
    // Unticking B then disables these controls but must not reset them.
    ApplySettingsLine(p, "BPR,2");
    ApplySettingsLine(p, "BRT,320");
    p.SetChecked(BRelayCheck, false);
    OnBnClickedCheckBRelay(p);
    EXPECT_EQ(p.Selection(BOffList), 1);
    EXPECT_EQ(p.SpinPosition(BSetTimeSpin), 2);
    EXPECT_EQ(p.Selection(BMillisecondList), 5);
    EXPECT_EQ(p.Text(BSetTimeEdit), "2");
}

TYPED_TEST_P(PanelRules, PortDescriptionsStayBesideTheNames)
{
    Panel& p = *this->panel_;
    // New items start with one empty description each.
    p.SetItems(PortList, {"COM3", "COM1"});
    EXPECT_EQ(p.ItemDescriptions(PortList), (std::vector<std::string>{"", ""}));
    // A shorter description list fills from the front, and the remaining items keep empty
    // descriptions.
    p.SetItemDescriptions(PortList, {"USB Serial Port (0403:6001)"});
    EXPECT_EQ(p.ItemDescriptions(PortList), (std::vector<std::string>{"USB Serial Port (0403:6001)", ""}));
    p.SetSelection(PortList, 0);
    EXPECT_EQ(p.Text(PortList), "COM3");  // the name the operations open, never the description
    // Replacing the items also resets the descriptions to match the new count.
    p.SetItems(PortList, {"COM4"});
    EXPECT_EQ(p.ItemDescriptions(PortList), (std::vector<std::string>{""}));

    // A refill selects the port that appeared, with the descriptions discovery gave.
    p.SetSelection(PortList, 0);
    // Discovery gives pairs of port name and description, listed in the order given; the empty
    // second argument adds nothing.
    OnBnClickedButtonGetPort(p, {{"COM4", "Bluetooth"}, {"COM7", "CP2102 (10c4:ea60)"}}, {});
    EXPECT_EQ(p.Items(PortList), (std::vector<std::string>{"COM4", "COM7"}));
    EXPECT_EQ(p.ItemDescriptions(PortList), (std::vector<std::string>{"Bluetooth", "CP2102 (10c4:ea60)"}));
    EXPECT_EQ(p.Text(PortList), "COM7");
}

// The check before a write reads the panel at its edge: a list left without a selection is
// told as on the values themselves, and the check changes no control.
TYPED_TEST_P(PanelRules, TheCheckReadsThePanelAsItsValues)
{
    // Both rule-case lists are checked the same way; the unchosen-list cases are appended to the
    // unit cases.
    std::vector<settings::cases::RuleCase> all = settings::cases::UnitRuleCases();
    const auto& unchosen = settings::cases::UnchosenListCases();
    all.insert(all.end(), unchosen.begin(), unchosen.end());
    for (const settings::cases::RuleCase& c : all) {
        // Cases marked valuesOnly are skipped; every other case is built by applying its lines.
        if (c.valuesOnly)
            continue;
        std::shared_ptr<Panel> panel = TypeParam::Make();
        for (const char* line : c.lines)
            ApplySettingsLine(*panel, line);
        // A snapshot taken before the check, to compare against after it.
        const settings::SettingsValues shown = SettingsOnPanel(*panel);
        const std::optional<settings::RuleBreak> broken = settings::FirstBrokenRule(shown);
        // No broken rule compares as an empty warning.
        EXPECT_EQ(broken ? broken->warning : std::string(), c.warning) << c.name;
        // Reading the panel again must give the snapshot, so FirstBrokenRule changed no control.
        EXPECT_EQ(SettingsOnPanel(*panel), shown) << c.name;
    }
}

// Each TYPED_TEST_P above must be named here; gtest reports an error for a defined test left out.
REGISTER_TYPED_TEST_SUITE_P(PanelRules, StartStateControlByControl, ConversionCases, IgnoredLinesChangeNothing,
                            EveryProducedValueSurvivesARoundTrip, LaterLineOfAKeyWins, EnablingCases,
                            DisabledControlsKeepTheirState, PortDescriptionsStayBesideTheNames,
                            TheCheckReadsThePanelAsItsValues);

}  // namespace quivo::panel::cases
