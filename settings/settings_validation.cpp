// The check of the panel's combination before it is written to the unit.
#include "settings/settings_validation.h"

#include <optional>
#include <string>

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
constexpr int kSetTimeOff = 1;     // "設定時間が経過したらリレーOFF"
constexpr int kAfterA = 0;         // "A警報リレーがONの後"
constexpr int kAfterB = 1;         // "B警報リレーがONの後"
constexpr int kHalfIntensity = 5;  // 0.5 in tenths, as a difference of list positions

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

// Every parameter list of the panel, in the panel's order, with its group and field as the
// warnings name them, and the box that puts its group to use.
struct ListField {
    ControlId list;
    const char* group;
    const char* field;
    ControlId useBox;
};

constexpr ListField kListFields[] = {
    {ControlId::AIntensityList, "A警報リレー", "A警報震度", ControlId::ARelayCheck},
    {ControlId::AContinuationList, "A警報リレー", "A警報リレーの継続秒数", ControlId::ARelayCheck},
    {ControlId::AOffList, "A警報リレー", "A警報リレーのOFFになる条件", ControlId::ARelayCheck},
    {ControlId::AMillisecondList, "A警報リレー", "A警報リレーの設定時間(ミリ秒)", ControlId::ARelayCheck},
    {ControlId::BIntensityList, "B警報リレー", "B警報震度", ControlId::BRelayCheck},
    {ControlId::BContinuationList, "B警報リレー", "B警報リレーの継続秒数", ControlId::BRelayCheck},
    {ControlId::BOffList, "B警報リレー", "B警報リレーのOFFになる条件", ControlId::BRelayCheck},
    {ControlId::BMillisecondList, "B警報リレー", "B警報リレーの設定時間(ミリ秒)", ControlId::BRelayCheck},
    {ControlId::CIntensityList, "C解除リレー", "C解除震度", ControlId::CRelayCheck},
    {ControlId::CContinuationList, "C解除リレー", "C解除リレーの継続秒数", ControlId::CRelayCheck},
    {ControlId::COnList, "C解除リレー", "C解除リレーのONになる条件", ControlId::CRelayCheck},
    {ControlId::COffList, "C解除リレー", "C解除リレーのOFFになる条件", ControlId::CRelayCheck},
    {ControlId::CMillisecondList, "C解除リレー", "C解除リレーの設定時間(ミリ秒)", ControlId::CRelayCheck},
    {ControlId::BuzzerConditionList, "ブザー", "ブザーの鳴動条件", ControlId::BuzzerCheck},
    {ControlId::RecordStartList, "記録動作", "記録開始震度", ControlId::RecordCheck},
    {ControlId::RecordEndList, "記録動作", "記録終了震度", ControlId::RecordCheck},
};

std::string FieldName(const ListField& field)
{
    return std::string("[") + field.group + "]" + field.field;
}

// The use boxes as the dialog labels them.
struct UseBox {
    ControlId box;
    const char* text;
};

constexpr UseBox kUseBoxes[] = {
    {ControlId::ARelayCheck, "A警報リレーを使用する"}, {ControlId::BRelayCheck, "B警報リレーを使用する"},
    {ControlId::CRelayCheck, "C解除リレーを使用する"}, {ControlId::BuzzerCheck, "ブザーを使用する"},
    {ControlId::RecordCheck, "記録動作を使用する"},
};

std::string UseBoxText(ControlId box)
{
    for (const UseBox& use : kUseBoxes)
        if (use.box == box)
            return use.text;
    return {};
}

// An unused group's lists, and a millisecond list whose relay is not switched off by its set
// time, are disabled: the warning alone would leave the user no way to mend them, although
// their values are written all the same.
std::string UnchosenListWarning(const panel::Panel& panel, const ListField& field)
{
    const std::string warning = FieldName(field) + "を選択して下さい";
    if (panel.Checked(field.useBox) == 0)
        return warning + "\n使用しないグループの値も装置に書き込まれます。「" + UseBoxText(field.useBox) +
               "」にチェックを入れてから選択して下さい(選択した後でチェックを外せます)。";
    if (!panel.Enabled(field.list))
        return warning + "\nOFFになる条件で「設定時間が経過したらリレーOFF」を選ぶと選択できます" +
               "(選択した後で条件を戻せます)。";
    return warning;
}

// A list is empty only after an out-of-range value was read or imported. Its value would be
// one nobody chose (an intensity of 8.0, a set time of zero), so it is refused before any
// rule looks at the positions.
std::optional<std::string> FirstUnchosenList(const panel::Panel& panel)
{
    for (const ListField& field : kListFields)
        if (panel.Selection(field.list) < 0)
            return UnchosenListWarning(panel, field);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> FieldsWithoutSelection(const panel::Panel& panel)
{
    std::vector<std::string> names;
    for (const ListField& field : kListFields)
        if (panel.Selection(field.list) < 0)
            names.push_back(FieldName(field));
    return names;
}

bool ValidateSettings(const panel::Panel& panel, panel::MessageBoxes& boxes)
{
    std::optional<std::string> broken = FirstUnchosenList(panel);
    if (!broken)
        if (const auto rule = FirstBrokenRule(Read(panel)))
            broken = *rule;
    if (!broken)
        return true;
    boxes.Show(*broken, "警告", panel::BoxButtons::Ok);
    return false;
}

}  // namespace quivo::settings
