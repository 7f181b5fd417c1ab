// The check of the panel's combination before it is written to the unit.
#include "settings_validation.h"

#include <optional>

namespace quivo::settings {
namespace {

using panel::ControlId;

// Everything the rules look at, read at once before the first rule.
struct PanelReading {
    bool aUsed, bUsed, cUsed, recordUsed, buzzerUsed;
    int aIntensity, bIntensity, cIntensity, recordStart, recordEnd;  // list positions: larger is lower
    int aOff, bOff, cOn, cOff, buzzerCondition;
    std::int32_t aSeconds, bSeconds, cSeconds, buzzerSeconds;
    int aMilliseconds, bMilliseconds, cMilliseconds;
};

PanelReading Read(const panel::Panel& p)
{
    return {
        p.Checked(ControlId::ARelayCheck) != 0,
        p.Checked(ControlId::BRelayCheck) != 0,
        p.Checked(ControlId::CRelayCheck) != 0,
        p.Checked(ControlId::RecordCheck) != 0,
        p.Checked(ControlId::BuzzerCheck) != 0,
        p.Selection(ControlId::AIntensityList),
        p.Selection(ControlId::BIntensityList),
        p.Selection(ControlId::CIntensityList),
        p.Selection(ControlId::RecordStartList),
        p.Selection(ControlId::RecordEndList),
        p.Selection(ControlId::AOffList),
        p.Selection(ControlId::BOffList),
        p.Selection(ControlId::COnList),
        p.Selection(ControlId::COffList),
        p.Selection(ControlId::BuzzerConditionList),
        p.SpinPosition(ControlId::ASetTimeSpin),
        p.SpinPosition(ControlId::BSetTimeSpin),
        p.SpinPosition(ControlId::CSetTimeSpin),
        p.SpinPosition(ControlId::BuzzerSetTimeSpin),
        p.Selection(ControlId::AMillisecondList),
        p.Selection(ControlId::BMillisecondList),
        p.Selection(ControlId::CMillisecondList),
    };
}

// Positions of the condition lists the rules test.
constexpr int kSetTimeOff = 1;         // "設定時間が経過したらリレーOFF"
constexpr int kAfterA = 0;             // "A警報リレーがONの後"
constexpr int kAfterB = 1;             // "B警報リレーがONの後"
constexpr int kHalfIntensity = 5;      // 0.5 in tenths, as a difference of list positions

bool SetTimeIsZero(std::int32_t seconds, int millisecondPosition)
{
    return seconds == 0 && millisecondPosition == 0;
}

// The first broken rule's message, or nothing when all hold.
std::optional<const char*> FirstBrokenRule(const PanelReading& r)
{
    if (r.aUsed) {
        if (r.cIntensity - r.aIntensity < kHalfIntensity)
            return "[A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい";
        if (r.aOff == kSetTimeOff && SetTimeIsZero(r.aSeconds, r.aMilliseconds))
            return "[A警報リレー]A警報リレーの設定時間を0より大きくして下さい";
    }
    if (r.bUsed) {
        if (r.cIntensity - r.bIntensity < kHalfIntensity)
            return "[B警報リレー]B警報震度はC解除震度より0.5以上大きくして下さい";
        if (r.bOff == kSetTimeOff && SetTimeIsZero(r.bSeconds, r.bMilliseconds))
            return "[B警報リレー]B警報リレーの設定時間を0より大きくして下さい";
    }
    if (r.cUsed) {
        if (r.cOn == kAfterA && !r.aUsed)
            return "[C解除リレー]A警報リレーが使用されていません";
        if (r.cOn == kAfterB && !r.bUsed)
            return "[C解除リレー]B警報リレーが使用されていません";
        if (r.cOff == kSetTimeOff && SetTimeIsZero(r.cSeconds, r.cMilliseconds))
            return "[C解除リレー]C解除リレーの設定時間を0より大きくして下さい";
    }
    // Holds whether or not the C release relay or recording is used.
    if (!(r.recordEnd > r.cIntensity))
        return "[C解除リレー]C解除震度は記録終了震度より大きくして下さい";
    if (r.recordUsed && r.recordEnd - r.recordStart < kHalfIntensity)
        return "[記録動作]記録開始震度は記録終了震度より0.5以上大きくして下さい";
    if (r.buzzerUsed) {
        const int c = r.buzzerCondition;
        if (c >= 2 && r.buzzerSeconds == 0)
            return "[ブザー]ブザーの設定時間を0より大きくして下さい";
        if ((c == 0 || c == 2) && !r.aUsed)
            return "[ブザー]A警報リレーが使用されていません";
        if ((c == 1 || c == 3) && !r.bUsed)
            return "[ブザー]B警報リレーが使用されていません";
    }
    return std::nullopt;
}

// Every parameter list of the panel, in the panel's order, with the warning that names it.
struct ListField {
    ControlId list;
    const char* warning;
};

constexpr ListField kListFields[] = {
    {ControlId::AIntensityList, "[A警報リレー]A警報震度を選択して下さい"},
    {ControlId::AContinuationList, "[A警報リレー]A警報リレーの継続秒数を選択して下さい"},
    {ControlId::AOffList, "[A警報リレー]A警報リレーのOFFになる条件を選択して下さい"},
    {ControlId::AMillisecondList, "[A警報リレー]A警報リレーの設定時間(ミリ秒)を選択して下さい"},
    {ControlId::BIntensityList, "[B警報リレー]B警報震度を選択して下さい"},
    {ControlId::BContinuationList, "[B警報リレー]B警報リレーの継続秒数を選択して下さい"},
    {ControlId::BOffList, "[B警報リレー]B警報リレーのOFFになる条件を選択して下さい"},
    {ControlId::BMillisecondList, "[B警報リレー]B警報リレーの設定時間(ミリ秒)を選択して下さい"},
    {ControlId::CIntensityList, "[C解除リレー]C解除震度を選択して下さい"},
    {ControlId::CContinuationList, "[C解除リレー]C解除リレーの継続秒数を選択して下さい"},
    {ControlId::COnList, "[C解除リレー]C解除リレーのONになる条件を選択して下さい"},
    {ControlId::COffList, "[C解除リレー]C解除リレーのOFFになる条件を選択して下さい"},
    {ControlId::CMillisecondList, "[C解除リレー]C解除リレーの設定時間(ミリ秒)を選択して下さい"},
    {ControlId::BuzzerConditionList, "[ブザー]ブザーの鳴動条件を選択して下さい"},
    {ControlId::RecordStartList, "[記録動作]記録開始震度を選択して下さい"},
    {ControlId::RecordEndList, "[記録動作]記録終了震度を選択して下さい"},
};

// A list is empty only after an out-of-range value was read or imported. Its value would be
// one nobody chose (an intensity of 8.0, a set time of zero), so it is refused before any
// rule looks at the positions.
std::optional<const char*> FirstUnchosenList(const panel::Panel& panel)
{
    for (const ListField& field : kListFields)
        if (panel.Selection(field.list) < 0)
            return field.warning;
    return std::nullopt;
}

}  // namespace

bool ValidateSettings(const panel::Panel& panel, panel::MessageBoxes& boxes)
{
    auto broken = FirstUnchosenList(panel);
    if (!broken)
        broken = FirstBrokenRule(Read(panel));
    if (!broken)
        return true;
    boxes.Show(*broken, "警告", panel::BoxButtons::Ok);
    return false;
}

}  // namespace quivo::settings
