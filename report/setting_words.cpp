// The unit's settings in words, group by group.
#include "report/setting_words.h"

#include <functional>

#include "settings/parameter_meaning.h"
#include "settings/parameter_table.h"

namespace quivo::report {
namespace {

// The meanings of one group's values, found by key.
class GroupValues {
public:
    explicit GroupValues(const settings::SettingsValues& values) : values_(values) {}

    settings::ParameterMeaning Meaning(std::string_view key) const
    {
        const std::size_t index = *settings::ParameterIndex(key);
        return settings::MeaningOf(index, values_[index]);
    }

    // One part of a value's meaning: "5.0", "3", the condition's list item.
    std::string Part(std::string_view key, std::string_view name) const
    {
        for (const settings::MeaningField& field : Meaning(key).fields)
            if (field.name == name)
                return field.text;
        return {};
    }

    std::string Intensity(std::string_view key) const { return Part(key, "intensity"); }

    // A relay's set time without the space the dialog's one-line form has: "12秒500ミリ秒".
    std::string SetTime(std::string_view key) const
    {
        const std::string milliseconds = Part(key, "milliseconds");
        return Part(key, "seconds") + "秒" + (milliseconds.empty() ? "" : milliseconds + "ミリ秒");
    }

private:
    const settings::SettingsValues& values_;
};

// An off-condition item of the dialog ("設定時間が経過したらリレーOFF") with the set time
// it refers to: "設定時間 12秒500ミリ秒が経過したらOFF".
std::string OffWords(const std::string& item, const std::string& setTime)
{
    constexpr std::string_view relayOff = "リレーOFF";
    constexpr std::string_view setTimeWord = "設定時間が";
    std::string words = item.ends_with(relayOff) ? item.substr(0, item.size() - relayOff.size()) + "OFF" : item;
    if (const std::size_t at = words.find(setTimeWord); at != std::string::npos)
        words.replace(at, setTimeWord.size(), "設定時間 " + setTime + "が");
    return words;
}

struct GroupSentence {
    std::string_view group;
    std::string_view useKey;  // the value the use box stands for
    std::function<std::string(const GroupValues&)> words;
};

std::string AlarmRelayWords(const GroupValues& v, std::string_view relay)
{
    const std::string key(relay);
    return "震度" + v.Intensity(key + "SI") + "以上が" + v.Part(key + "JT", "seconds") + "秒継続したらON / " +
           OffWords(v.Part(key + "PR", "offCondition"), v.SetTime(key + "RT"));
}

const std::vector<GroupSentence>& GroupSentences()
{
    static const std::vector<GroupSentence> sentences = {
        {"A警報リレー", "APR", [](const GroupValues& v) { return AlarmRelayWords(v, "A"); }},
        {"B警報リレー", "BPR", [](const GroupValues& v) { return AlarmRelayWords(v, "B"); }},
        {"C解除リレー", "CPR",
         [](const GroupValues& v) {
             return v.Part("CPR", "onCondition") + "、震度" + v.Intensity("CSI") + "以下が" + v.Part("CJT", "seconds") +
                    "秒継続したらON / " + OffWords(v.Part("CPR", "offCondition"), v.SetTime("CRT"));
         }},
        {"ブザー", "BZC",
         [](const GroupValues& v) {
             const std::string condition = v.Part("BZC", "soundingCondition");
             if (condition.ends_with("設定時間"))
                 return condition + " " + v.Part("BZT", "seconds") + "秒の間鳴動";
             return condition + "鳴動";
         }},
        {"記録動作", "DPR",
         [](const GroupValues& v) {
             return "記録開始震度 " + v.Intensity("DSI") + " / 記録終了震度 " + v.Intensity("ESI");
         }},
    };
    return sentences;
}

// The parameters of a group in key order.
std::vector<std::size_t> KeysOf(std::string_view group)
{
    std::vector<std::size_t> keys;
    for (std::size_t i = 0; i < settings::kParameterCount; ++i)
        if (settings::kParameters[i].group == group)
            keys.push_back(i);
    return keys;
}

GroupWords WordsOf(const GroupSentence& sentence, const settings::SettingsValues& values)
{
    const GroupValues groupValues(values);
    GroupWords words;
    words.group = sentence.group;
    const settings::ParameterMeaning use = groupValues.Meaning(sentence.useKey);
    words.used = !use.showable || use.fields.empty() || use.fields.front().text == "true";
    words.keys = KeysOf(sentence.group);
    for (const std::size_t i : words.keys) {
        const settings::Parameter& parameter = settings::kParameters[i];
        const std::string fault = settings::ValueRangeFault(i, values[i]);
        if (!fault.empty())
            words.unshowable.push_back(settings::ParameterLabel(parameter) + ": 装置の値 " + std::to_string(values[i]) +
                                       " はダイアログで表示できない値です (ダイアログの " + std::string(parameter.key) +
                                       " は" + fault + ")");
    }
    if (words.used && words.unshowable.empty())
        words.words = sentence.words(groupValues);
    return words;
}

}  // namespace

std::vector<GroupWords> SettingsInWords(const settings::SettingsValues& values)
{
    std::vector<GroupWords> groups;
    for (const GroupSentence& sentence : GroupSentences())
        groups.push_back(WordsOf(sentence, values));
    return groups;
}

std::vector<SettingChange> ChangedSettings(const settings::SettingsValues& before,
                                           const settings::SettingsValues& after)
{
    std::vector<SettingChange> changes;
    for (const GroupSentence& sentence : GroupSentences())
        for (const std::size_t i : KeysOf(sentence.group))
            if (before[i] != after[i])
                changes.push_back({i, settings::MeaningOf(i, before[i]).label, settings::MeaningOf(i, before[i]).shown,
                                   settings::MeaningOf(i, after[i]).shown});
    return changes;
}

}  // namespace quivo::report
