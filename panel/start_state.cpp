// The panel's state when the main dialog opens.
#include "panel/start_state.h"

#include <initializer_list>

namespace quivo::panel {
namespace {

void Disable(Panel& panel, std::initializer_list<ControlId> controls)
{
    for (ControlId control : controls)
        panel.SetEnabled(control, false);
}

}  // namespace

void ApplyStartState(Panel& panel)
{
    using enum ControlId;

    panel.SetChecked(ARelayCheck, true);
    panel.SetSelection(AIntensityList, 34);  // "4.5"
    panel.SetSelection(AContinuationList, 0);
    panel.SetSelection(AOffList, 0);
    panel.SetSpinPosition(ASetTimeSpin, 60);
    panel.SetSelection(AMillisecondList, 0);
    Disable(panel, {ASetTimeSpin, ASetTimeEdit, AMillisecondList});

    panel.SetChecked(BRelayCheck, false);
    panel.SetSelection(BIntensityList, 54);  // "2.5"
    panel.SetSelection(BContinuationList, 0);
    panel.SetSelection(BOffList, 0);
    panel.SetSpinPosition(BSetTimeSpin, 60);
    panel.SetSelection(BMillisecondList, 0);
    Disable(panel, {BIntensityList, BContinuationList, BOffList, BSetTimeSpin, BSetTimeEdit, BMillisecondList});

    panel.SetChecked(CRelayCheck, false);
    panel.SetSelection(CIntensityList, 65);  // "1.4"
    panel.SetSelection(CContinuationList, 0);
    panel.SetSelection(COnList, 0);
    panel.SetSelection(COffList, 0);
    panel.SetSpinPosition(CSetTimeSpin, 60);
    panel.SetSelection(CMillisecondList, 0);
    Disable(panel, {COnList, COffList, CSetTimeSpin, CSetTimeEdit, CMillisecondList});

    panel.SetChecked(BuzzerCheck, true);
    panel.SetSelection(BuzzerConditionList, 0);
    panel.SetSpinPosition(BuzzerSetTimeSpin, 60);
    Disable(panel, {BuzzerSetTimeSpin, BuzzerSetTimeEdit});

    panel.SetChecked(RecordCheck, true);
    panel.SetSelection(RecordStartList, 54);  // "2.5"
    panel.SetSelection(RecordEndList, 69);    // "1.0"

    Disable(panel, {ATestStopButton, BTestStopButton, CTestStopButton, BuzzerTestStopButton});
}

}  // namespace quivo::panel
