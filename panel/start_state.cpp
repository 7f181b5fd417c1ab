// The panel's state when the main dialog opens.
#include "panel/start_state.h"

namespace quivo::panel {

void ApplyStartState(Panel& panel)
{
    using enum ControlId;

    panel.SetChecked(ARelayCheck, true);
    panel.SetSelection(AIntensityList, 34);  // "4.5"
    panel.SetSelection(AContinuationList, 0);
    panel.SetSelection(AOffList, 0);
    panel.SetSpinPosition(ASetTimeSpin, 60);
    panel.SetSelection(AMillisecondList, 0);
    EnableControls(panel, {ASetTimeSpin, ASetTimeEdit, AMillisecondList}, false);

    panel.SetChecked(BRelayCheck, false);
    panel.SetSelection(BIntensityList, 54);  // "2.5"
    panel.SetSelection(BContinuationList, 0);
    panel.SetSelection(BOffList, 0);
    panel.SetSpinPosition(BSetTimeSpin, 60);
    panel.SetSelection(BMillisecondList, 0);
    EnableControls(panel, {BIntensityList, BContinuationList, BOffList, BSetTimeSpin, BSetTimeEdit, BMillisecondList},
                   false);

    panel.SetChecked(CRelayCheck, false);
    panel.SetSelection(CIntensityList, 65);  // "1.4"
    panel.SetSelection(CContinuationList, 0);
    panel.SetSelection(COnList, 0);
    panel.SetSelection(COffList, 0);
    panel.SetSpinPosition(CSetTimeSpin, 60);
    panel.SetSelection(CMillisecondList, 0);
    EnableControls(panel, {COnList, COffList, CSetTimeSpin, CSetTimeEdit, CMillisecondList}, false);

    panel.SetChecked(BuzzerCheck, true);
    panel.SetSelection(BuzzerConditionList, 0);
    panel.SetSpinPosition(BuzzerSetTimeSpin, 60);
    EnableControls(panel, {BuzzerSetTimeSpin, BuzzerSetTimeEdit}, false);

    panel.SetChecked(RecordCheck, true);
    panel.SetSelection(RecordStartList, 54);  // "2.5"
    panel.SetSelection(RecordEndList, 69);    // "1.0"

    EnableControls(panel, {ATestStopButton, BTestStopButton, CTestStopButton, BuzzerTestStopButton}, false);
}

}  // namespace quivo::panel
