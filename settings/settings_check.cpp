// The check before settings are written to the unit.
#include "settings/settings_check.h"

#include <algorithm>

#include "res/dialog_template.h"
#include "settings/parameter_table.h"

namespace quivo::settings {
namespace {

// The dialog's groups in its order, each with the code key that says whether it is used.
constexpr std::array<key::Position, 5> kGroupUseKeys = {key::APR, key::BPR, key::CPR, key::BZC, key::DPR};

std::size_t GroupRank(std::string_view group)
{
    for (std::size_t rank = 0; rank < kGroupUseKeys.size(); ++rank)
        if (kParameters[kGroupUseKeys[rank]].group == group)
            return rank;
    return kGroupUseKeys.size();
}

const Parameter& UseParameterOf(const Parameter& parameter)
{
    return kParameters[kGroupUseKeys[GroupRank(parameter.group)]];
}

bool GroupUsed(const SettingsValues& values, const Parameter& parameter)
{
    const Parameter& use = UseParameterOf(parameter);
    return Decode(use.encoding, values[use.position]).used;
}

// The words of a group's use box, as the template labels it.
std::string_view UseBoxWords(const Parameter& parameter)
{
    const int box = static_cast<int>(*UseParameterOf(parameter).controls.box);
    for (const res::DialogItem& item : res::MainPanelTemplate().items)
        if (item.id == box)
            return item.text;
    return {};
}

// A list of the panel: a parameter's value list, or C's off-condition list.
struct ListField {
    const Parameter* parameter;
    bool offList;
};

// Within a group the panel lays its lists out by what they set: the intensity, the
// continuation, the condition (C's on-condition before its off-condition), the milliseconds.
int PlaceInGroup(const ListField& field)
{
    if (field.offList)
        return 3;
    switch (field.parameter->encoding) {
    case Encoding::Intensity:
        return 0;
    case Encoding::Continuation:
        return 1;
    case Encoding::OptionCode:
    case Encoding::CReleaseCode:
        return 2;
    default:
        return 4;
    }
}

// Every list of the panel in the panel's order: by group, then by place in the group.
const std::vector<ListField>& ListFieldsInPanelOrder()
{
    static const std::vector<ListField> fields = [] {
        std::vector<ListField> all;
        for (const Parameter& parameter : kParameters) {
            if (parameter.controls.list)
                all.push_back({&parameter, false});
            if (parameter.controls.offList)
                all.push_back({&parameter, true});
        }
        std::stable_sort(all.begin(), all.end(), [](const ListField& a, const ListField& b) {
            const auto rankA = GroupRank(a.parameter->group), rankB = GroupRank(b.parameter->group);
            return rankA != rankB ? rankA < rankB : PlaceInGroup(a) < PlaceInGroup(b);
        });
        return all;
    }();
    return fields;
}

bool ShowsNoItem(const ListField& field, const SettingsValues& values)
{
    const ControlSettings shown = Decode(field.parameter->encoding, values[field.parameter->position]);
    if (field.offList)
        return shown.offPosition < 0 || shown.offPosition >= std::ssize(field.parameter->offItems);
    return shown.position < 0 || shown.position >= std::ssize(field.parameter->items);
}

std::string FieldName(const ListField& field)
{
    const Parameter& parameter = *field.parameter;
    return "[" + std::string(parameter.group) + "]" +
           std::string(field.offList ? parameter.offListName : parameter.listName);
}

// A millisecond list is disabled while its relay is switched off otherwise than by its set time.
bool MillisecondsDisabled(const ListField& field, const SettingsValues& values)
{
    if (field.parameter->encoding != Encoding::RelaySetTime)
        return false;
    const Parameter& use = UseParameterOf(*field.parameter);
    const ControlSettings code = Decode(use.encoding, values[use.position]);
    return use.encoding == Encoding::CReleaseCode ? code.offPosition == static_cast<int>(ReleaseOff::StopButton)
                                                  : code.position != static_cast<int>(RelayOff::SetTimeElapsed);
}

// A list the user cannot reach gets a line that says how to reach it: an unused group's
// lists, and a millisecond list whose relay is not switched off by its set time, are
// disabled, although their values are written all the same.
std::string UnchosenWarning(const ListField& field, const SettingsValues& values)
{
    const std::string warning = FieldName(field) + "を選択して下さい";
    if (!GroupUsed(values, *field.parameter))
        return warning + "\n使用しないグループの値も装置に書き込まれます。「" +
               std::string(UseBoxWords(*field.parameter)) +
               "」にチェックを入れてから選択して下さい(選択した後でチェックを外せます)。";
    if (MillisecondsDisabled(field, values))
        return warning + "\nOFFになる条件で「設定時間が経過したらリレーOFF」を選ぶと選択できます" +
               "(選択した後で条件を戻せます)。";
    return warning;
}

// A list shows no item only after a value it does not offer was read or imported. Such a
// value is one nobody chose (an intensity of 8.0, a set time of zero), so it is refused
// before any rule looks at the values.
std::optional<RuleBreak> FirstUnchosenList(const SettingsValues& values)
{
    for (const ListField& field : ListFieldsInPanelOrder())
        if (ShowsNoItem(field, values))
            return RuleBreak{Rule::ListUnchosen, UnchosenWarning(field, values), {field.parameter->position}};
    return std::nullopt;
}

// A set time as its field and its millisecond list show it.
struct SetTime {
    std::int32_t seconds;
    std::int64_t milliseconds;  // the list's place
    bool IsZero() const { return seconds == 0 && milliseconds == 0; }
};

SetTime SetTimeOf(const SettingsValues& values, key::Position position)
{
    const Parameter& parameter = kParameters[position];
    const ControlSettings shown = Decode(parameter.encoding, values[position]);
    return {shown.seconds, parameter.encoding == Encoding::RelaySetTime ? shown.position : 0};
}

// What the rules look at, once every list shows an item.
struct Shown {
    bool aUsed, bUsed, cUsed, recordUsed, buzzerUsed;
    std::int32_t a, b, c, recordStart, recordEnd;  // intensities in tenths
    RelayOff aOff, bOff;
    ReleaseAfter cAfter;
    ReleaseOff cOff;
    BuzzerSounding buzzer;
    SetTime aTime, bTime, cTime, buzzerTime;
};

ControlSettings Decoded(const SettingsValues& values, key::Position position)
{
    return Decode(kParameters[position].encoding, values[position]);
}

Shown Read(const SettingsValues& values)
{
    const ControlSettings apr = Decoded(values, key::APR), bpr = Decoded(values, key::BPR),
                          cpr = Decoded(values, key::CPR), bzc = Decoded(values, key::BZC);
    return {
        .aUsed = apr.used,
        .bUsed = bpr.used,
        .cUsed = cpr.used,
        .recordUsed = Decoded(values, key::DPR).used,
        .buzzerUsed = bzc.used,
        .a = values[key::ASI],
        .b = values[key::BSI],
        .c = values[key::CSI],
        .recordStart = values[key::DSI],
        .recordEnd = values[key::ESI],
        .aOff = static_cast<RelayOff>(apr.position),
        .bOff = static_cast<RelayOff>(bpr.position),
        .cAfter = static_cast<ReleaseAfter>(cpr.position),
        .cOff = static_cast<ReleaseOff>(cpr.offPosition),
        .buzzer = static_cast<BuzzerSounding>(bzc.position),
        .aTime = SetTimeOf(values, key::ART),
        .bTime = SetTimeOf(values, key::BRT),
        .cTime = SetTimeOf(values, key::CRT),
        .buzzerTime = SetTimeOf(values, key::BZT),
    };
}

constexpr std::int32_t kHalfIntensity = 5;  // 0.5, in tenths

RuleBreak Broken(Rule rule, const char* warning, std::vector<std::size_t> keys)
{
    return {rule, warning, std::move(keys)};
}

std::optional<RuleBreak> FirstBrokenUnitRule(const Shown& s)
{
    using namespace key;
    if (s.aUsed) {
        if (s.a - s.c < kHalfIntensity)
            return Broken(Rule::AAboveRelease, "[A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい",
                          {ASI, CSI});
        if (s.aOff == RelayOff::SetTimeElapsed && s.aTime.IsZero())
            return Broken(Rule::ASetTimeZero, "[A警報リレー]A警報リレーの設定時間を0より大きくして下さい", {APR, ART});
    }
    if (s.bUsed) {
        if (s.b - s.c < kHalfIntensity)
            return Broken(Rule::BAboveRelease, "[B警報リレー]B警報震度はC解除震度より0.5以上大きくして下さい",
                          {BSI, CSI});
        if (s.bOff == RelayOff::SetTimeElapsed && s.bTime.IsZero())
            return Broken(Rule::BSetTimeZero, "[B警報リレー]B警報リレーの設定時間を0より大きくして下さい", {BPR, BRT});
    }
    if (s.cUsed) {
        if (s.cAfter == ReleaseAfter::A && !s.aUsed)
            return Broken(Rule::ReleaseAfterUnusedA, "[C解除リレー]A警報リレーが使用されていません", {CPR, APR});
        if (s.cAfter == ReleaseAfter::B && !s.bUsed)
            return Broken(Rule::ReleaseAfterUnusedB, "[C解除リレー]B警報リレーが使用されていません", {CPR, BPR});
        if (s.cOff == ReleaseOff::SetTimeElapsed && s.cTime.IsZero())
            return Broken(Rule::ReleaseSetTimeZero, "[C解除リレー]C解除リレーの設定時間を0より大きくして下さい",
                          {CPR, CRT});
    }
    // Holds whether or not the C release relay or recording is used.
    if (!(s.c > s.recordEnd))
        return Broken(Rule::ReleaseAboveRecordEnd, "[C解除リレー]C解除震度は記録終了震度より大きくして下さい",
                      {CSI, ESI});
    if (s.recordUsed && s.recordStart - s.recordEnd < kHalfIntensity)
        return Broken(Rule::RecordSpan, "[記録動作]記録開始震度は記録終了震度より0.5以上大きくして下さい", {DSI, ESI});
    if (s.buzzerUsed) {
        if (SoundsForSetTime(s.buzzer) && s.buzzerTime.seconds == 0)
            return Broken(Rule::BuzzerSetTimeZero, "[ブザー]ブザーの設定時間を0より大きくして下さい", {BZC, BZT});
        if (FollowsA(s.buzzer) && !s.aUsed)
            return Broken(Rule::BuzzerAfterUnusedA, "[ブザー]A警報リレーが使用されていません", {BZC, APR});
        if (!FollowsA(s.buzzer) && !s.bUsed)
            return Broken(Rule::BuzzerAfterUnusedB, "[ブザー]B警報リレーが使用されていません", {BZC, BPR});
    }
    return std::nullopt;
}

}  // namespace

std::optional<RuleBreak> FirstBrokenRule(const SettingsValues& values)
{
    if (auto unchosen = FirstUnchosenList(values))
        return unchosen;
    return FirstBrokenUnitRule(Read(values));
}

std::vector<std::string> UnchosenListNames(const SettingsValues& values)
{
    std::vector<std::string> names;
    for (const ListField& field : ListFieldsInPanelOrder())
        if (ShowsNoItem(field, values))
            names.push_back(FieldName(field));
    return names;
}

}  // namespace quivo::settings
