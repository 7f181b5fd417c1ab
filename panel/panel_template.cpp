// Item lists, set-time fields and control set of the main panel.
#include "panel/panel_template.h"

#include <map>

namespace quivo::panel {
namespace {

std::vector<std::string> IntensityItems()
{
    std::vector<std::string> items;
    for (int tenths = 79; tenths >= 10; --tenths)
        items.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    return items;
}

std::vector<std::string> CountingItems(int first, int step, int count)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::to_string(first + i * step));
    return items;
}

const std::map<ControlId, std::vector<std::string>>& ItemTable()
{
    static const auto intensity = IntensityItems();
    static const auto seconds = CountingItems(1, 1, 9);
    static const auto milliseconds = CountingItems(0, 100, 10);
    static const std::vector<std::string> relayOff = {
        "停止ボタンが押されたらリレーOFF",
        "設定時間が経過したらリレーOFF",
        "震度がC解除の動作条件まで下がったらリレーOFF",
    };
    static const std::map<ControlId, std::vector<std::string>> table = {
        {ControlId::PortList, {}},
        {ControlId::AIntensityList, intensity},
        {ControlId::AContinuationList, seconds},
        {ControlId::AOffList, relayOff},
        {ControlId::AMillisecondList, milliseconds},
        {ControlId::BIntensityList, intensity},
        {ControlId::BContinuationList, seconds},
        {ControlId::BOffList, relayOff},
        {ControlId::BMillisecondList, milliseconds},
        {ControlId::CIntensityList, intensity},
        {ControlId::CContinuationList, seconds},
        {ControlId::COnList, {"A警報リレーがONの後", "B警報リレーがONの後"}},
        {ControlId::COffList, {"停止ボタンが押されたらリレーOFF", "設定時間が経過したらリレーOFF"}},
        {ControlId::CMillisecondList, milliseconds},
        {ControlId::BuzzerConditionList,
         {"A警報リレーがONの間", "B警報リレーがONの間", "A警報リレーがONになってから設定時間",
          "B警報リレーがONになってから設定時間"}},
        {ControlId::RecordStartList, intensity},
        {ControlId::RecordEndList, intensity},
    };
    return table;
}

}  // namespace

const std::vector<ControlId>& ListControls()
{
    static const std::vector<ControlId> lists = [] {
        std::vector<ControlId> ids;
        for (const auto& [id, items] : ItemTable())
            ids.push_back(id);
        return ids;
    }();
    return lists;
}

const std::vector<std::string>& ListItems(ControlId list)
{
    static const std::vector<std::string> none;
    const auto& table = ItemTable();
    const auto found = table.find(list);
    return found == table.end() ? none : found->second;
}

const std::vector<SetTimeField>& SetTimeFields()
{
    static const std::vector<SetTimeField> fields = {
        {ControlId::ASetTimeEdit, ControlId::ASetTimeSpin, 0, 604800},
        {ControlId::BSetTimeEdit, ControlId::BSetTimeSpin, 0, 604800},
        {ControlId::CSetTimeEdit, ControlId::CSetTimeSpin, 0, 604800},
        {ControlId::BuzzerSetTimeEdit, ControlId::BuzzerSetTimeSpin, 1, 604800},
    };
    return fields;
}

const SetTimeField* FieldOfSpin(ControlId spin)
{
    for (const auto& field : SetTimeFields())
        if (field.spin == spin)
            return &field;
    return nullptr;
}

const std::vector<ControlId>& CheckControls()
{
    static const std::vector<ControlId> boxes = {ControlId::ARelayCheck, ControlId::BRelayCheck, ControlId::CRelayCheck,
                                                 ControlId::BuzzerCheck, ControlId::RecordCheck};
    return boxes;
}

const std::vector<ControlId>& InteractiveControls()
{
    using enum ControlId;
    // In the groups of the template, as control_id.h lists them.
    static const std::vector<ControlId> controls = {
        QuitButton, PortList, ImportButton, ExportButton, DownloadButton, UploadButton, PcExitButton, GetPortButton,
        // A alarm relay
        ARelayCheck, AIntensityList, AContinuationList, AOffList, AMillisecondList, ASetTimeEdit, ASetTimeSpin,
        // B alarm relay
        BRelayCheck, BIntensityList, BContinuationList, BOffList, BMillisecondList, BSetTimeEdit, BSetTimeSpin,
        // C release relay
        CRelayCheck, CIntensityList, CContinuationList, COnList, COffList, CMillisecondList, CSetTimeEdit, CSetTimeSpin,
        // Buzzer
        BuzzerCheck, BuzzerConditionList, BuzzerSetTimeEdit, BuzzerSetTimeSpin,
        // Recording and history
        RecordCheck, RecordStartList, RecordEndList, MaxIntensityBox, ClearMaxButton, DeleteHistoryButton, HistoryList,
        SeismicClassButton,
        // Relay and buzzer tests
        ATestRunButton, ATestStopButton, BTestRunButton, BTestStopButton, CTestRunButton, CTestStopButton,
        BuzzerTestRunButton, BuzzerTestStopButton};
    return controls;
}

}  // namespace quivo::panel
