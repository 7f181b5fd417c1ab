// What a parameter value means in the dialog's terms.
#include "settings/parameter_meaning.h"

#include <functional>

#include "settings/device_settings.h"
#include "panel/headless_panel.h"
#include "settings/panel_binding.h"
#include "panel/start_state.h"
#include "settings/strict_settings_file.h"

namespace quivo::settings {
namespace {

using panel::ControlId;
using panel::Panel;
using Kind = MeaningField::Kind;

constexpr const char* kNotUsed = "使用しない";

struct Reading {
    std::string shown;
    std::vector<MeaningField> fields;
};

struct KeyView {
    const char* label;
    std::function<Reading(const Panel&)> read;
};

// The panel's list texts end with nothing to strip; the edit fields hold plain integers.
Reading Intensity(const Panel& p, ControlId list)
{
    const std::string text = p.Text(list);
    return {text, {{"intensity", text, Kind::Text}}};
}

Reading Continuation(const Panel& p, ControlId list)
{
    const std::string seconds = p.Text(list);
    return {seconds + "秒", {{"seconds", seconds, Kind::Number}}};
}

Reading SetTime(const Panel& p, ControlId spin, ControlId milliseconds)
{
    const std::string seconds = std::to_string(p.SpinPosition(spin));
    const std::string ms = p.Text(milliseconds);
    return {seconds + "秒 " + ms + "ミリ秒", {{"seconds", seconds, Kind::Number}, {"milliseconds", ms, Kind::Number}}};
}

Reading Option(const Panel& p, ControlId box, ControlId list, const char* field)
{
    if (p.Checked(box) == 0)
        return {kNotUsed, {{"used", "false", Kind::Flag}}};
    const std::string text = p.Text(list);
    return {text, {{"used", "true", Kind::Flag}, {field, text, Kind::Text}}};
}

const std::vector<KeyView>& KeyViews()
{
    static const std::vector<KeyView> views = {
        {"A警報リレー A警報震度", [](const Panel& p) { return Intensity(p, ControlId::AIntensityList); }},
        {"B警報リレー B警報震度", [](const Panel& p) { return Intensity(p, ControlId::BIntensityList); }},
        {"C解除リレー C解除震度", [](const Panel& p) { return Intensity(p, ControlId::CIntensityList); }},
        {"記録動作 記録開始震度", [](const Panel& p) { return Intensity(p, ControlId::RecordStartList); }},
        {"記録動作 記録終了震度", [](const Panel& p) { return Intensity(p, ControlId::RecordEndList); }},
        {"A警報リレー 継続秒数", [](const Panel& p) { return Continuation(p, ControlId::AContinuationList); }},
        {"B警報リレー 継続秒数", [](const Panel& p) { return Continuation(p, ControlId::BContinuationList); }},
        {"C解除リレー 継続秒数", [](const Panel& p) { return Continuation(p, ControlId::CContinuationList); }},
        {"A警報リレー 設定時間",
         [](const Panel& p) { return SetTime(p, ControlId::ASetTimeSpin, ControlId::AMillisecondList); }},
        {"B警報リレー 設定時間",
         [](const Panel& p) { return SetTime(p, ControlId::BSetTimeSpin, ControlId::BMillisecondList); }},
        {"C解除リレー 設定時間",
         [](const Panel& p) { return SetTime(p, ControlId::CSetTimeSpin, ControlId::CMillisecondList); }},
        {"ブザー 設定時間",
         [](const Panel& p) {
             const std::string seconds = std::to_string(p.SpinPosition(ControlId::BuzzerSetTimeSpin));
             return Reading{seconds + "秒", {{"seconds", seconds, Kind::Number}}};
         }},
        {"A警報リレー OFFになる条件",
         [](const Panel& p) { return Option(p, ControlId::ARelayCheck, ControlId::AOffList, "offCondition"); }},
        {"B警報リレー OFFになる条件",
         [](const Panel& p) { return Option(p, ControlId::BRelayCheck, ControlId::BOffList, "offCondition"); }},
        {"C解除リレー ONになる条件/OFFになる条件",
         [](const Panel& p) {
             if (p.Checked(ControlId::CRelayCheck) == 0)
                 return Reading{kNotUsed, {{"used", "false", Kind::Flag}}};
             const std::string on = p.Text(ControlId::COnList);
             const std::string off = p.Text(ControlId::COffList);
             return Reading{on + " / " + off,
                            {{"used", "true", Kind::Flag}, {"onCondition", on, Kind::Text}, {"offCondition", off, Kind::Text}}};
         }},
        {"記録動作",
         [](const Panel& p) {
             const bool used = p.Checked(ControlId::RecordCheck) != 0;
             return Reading{used ? "使用する" : kNotUsed, {{"used", used ? "true" : "false", Kind::Flag}}};
         }},
        {"ブザー 鳴動条件",
         [](const Panel& p) {
             return Option(p, ControlId::BuzzerCheck, ControlId::BuzzerConditionList, "soundingCondition");
         }},
    };
    return views;
}

}  // namespace

ParameterMeaning MeaningOf(std::size_t index, std::int32_t value)
{
    const KeyView& view = KeyViews().at(index);
    ParameterMeaning meaning{view.label, false, "表示できない値(" + std::to_string(value) + ")", {}};
    if (!ValueRangeFault(index, value).empty())
        return meaning;
    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    ApplySettingsLine(panel, std::string(kSettingsKeys[index]) + "," + std::to_string(value));
    Reading reading = view.read(panel);
    meaning.showable = true;
    meaning.shown = std::move(reading.shown);
    meaning.fields = std::move(reading.fields);
    return meaning;
}

}  // namespace quivo::settings
