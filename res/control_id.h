// Control ids of the main panel (dialog template 102): the one vocabulary by which
// the core, the Qt dialog and the headless panel name the panel's controls.
#pragma once

namespace quivo::res {

enum class ControlId : int {
    QuitButton = 1,  // "終了", the default push button

    // Port and device operations
    PortList = 1006,
    ImportButton = 1007,
    ExportButton = 1008,
    DownloadButton = 1009,
    UploadButton = 1010,
    PcExitButton = 1014,
    GetPortButton = 1062,

    // A alarm relay
    ARelayCheck = 1011,
    AIntensityList = 1012,
    AContinuationList = 1013,
    AOffList = 1015,
    AMillisecondList = 1020,
    ASetTimeEdit = 1067,
    ASetTimeSpin = 1068,

    // B alarm relay
    BRelayCheck = 1021,
    BIntensityList = 1022,
    BContinuationList = 1023,
    BOffList = 1025,
    BMillisecondList = 1030,
    BSetTimeEdit = 1070,
    BSetTimeSpin = 1071,

    // C release relay
    CRelayCheck = 1031,
    CIntensityList = 1032,
    CContinuationList = 1033,
    COnList = 1035,
    COffList = 1037,
    CMillisecondList = 1040,
    CSetTimeEdit = 1072,
    CSetTimeSpin = 1073,

    // Buzzer
    BuzzerCheck = 1042,
    BuzzerConditionList = 1048,
    BuzzerSetTimeEdit = 1074,
    BuzzerSetTimeSpin = 1075,

    // Recording and history
    RecordCheck = 1047,
    RecordStartList = 1055,
    RecordEndList = 1056,
    MaxIntensityBox = 1057,
    ClearMaxButton = 1058,
    DeleteHistoryButton = 1059,
    HistoryList = 1060,
    SeismicClassButton = 1061,

    // Relay and buzzer tests
    ATestRunButton = 1049,
    ATestStopButton = 1050,
    BTestRunButton = 1051,
    BTestStopButton = 1052,
    CTestRunButton = 1053,
    CTestStopButton = 1054,
    BuzzerTestRunButton = 1063,
    BuzzerTestStopButton = 1064,
};

}  // namespace quivo::res
