// The cases of the check before a write: each names lines of settings text applied to the
// start values, and the warning the check gives (none when every rule holds). The settings
// tests run them on values; the panel tests run them on every panel, read at its edge.
#pragma once

#include <string>
#include <vector>

#include "settings/parameter_table.h"
#include "settings/settings_line.h"

namespace quivo::settings::cases {

struct RuleCase {
    std::string name;
    std::vector<const char*> lines;  // applied to the start values
    std::string warning;             // empty: every rule holds
    // A set-time field holds its range only, so a panel cannot give what the values give.
    bool valuesOnly = false;
};

/// The start values with `lines` applied in order, as the unit takes its set commands.
inline SettingsValues ValuesAfter(const std::vector<const char*>& lines)
{
    SettingsValues values = kStartValues;
    for (const char* line : lines) {
        const SettingsLine split = SplitSettingsLine(line);
        if (const auto index = ParameterIndex(split.key))
            values[*index] = split.value;
    }
    return values;
}

/// What a warning about an empty list adds when the list cannot be reached as the panel stands.
inline std::string TickFirst(const char* useBox)
{
    return std::string("\n使用しないグループの値も装置に書き込まれます。「") + useBox +
           "」にチェックを入れてから選択して下さい(選択した後でチェックを外せます)。";
}
inline const std::string kSetTimeConditionFirst =
    "\nOFFになる条件で「設定時間が経過したらリレーOFF」を選ぶと選択できます(選択した後で条件を戻せます)。";

/// The unit's rules in their order, each broken and kept.
inline const std::vector<RuleCase>& UnitRuleCases()
{
    static const std::vector<RuleCase> cases = {
        {"start values pass", {}, ""},
        {"A 1.9 over C 1.4 passes", {"ASI,19"}, ""},
        {"A 1.8 over C 1.4 fails", {"ASI,18"}, "[A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい"},
        {"A not used may lie below C", {"APR,0", "ASI,12", "BZC,0"}, ""},
        {"A set time 0 s 0 ms fails", {"APR,2", "ART,0"}, "[A警報リレー]A警報リレーの設定時間を0より大きくして下さい"},
        {"A set time 0 s 100 ms passes", {"APR,2", "ART,13"}, ""},
        {"A set time below 100 ms reads as 0 ms and fails",
         {"APR,2", "ART,5"},
         "[A警報リレー]A警報リレーの設定時間を0より大きくして下さい"},
        {"A set time 0 only matters for the timed condition", {"APR,1", "ART,0"}, ""},
        {"B 1.8 over C 1.4 fails", {"BPR,1", "BSI,18"}, "[B警報リレー]B警報震度はC解除震度より0.5以上大きくして下さい"},
        {"B set time 0 fails", {"BPR,2", "BRT,0"}, "[B警報リレー]B警報リレーの設定時間を0より大きくして下さい"},
        {"C after A with A unused fails even with B used",
         {"APR,0", "BZC,0", "BPR,1", "CPR,1"},
         "[C解除リレー]A警報リレーが使用されていません"},
        {"C after B with B unused fails", {"CPR,2"}, "[C解除リレー]B警報リレーが使用されていません"},
        {"C set time 0 fails", {"CPR,3", "CRT,0"}, "[C解除リレー]C解除リレーの設定時間を0より大きくして下さい"},
        {"C equal to recording end fails though neither is used",
         {"CPR,0", "DPR,0", "CSI,12", "ESI,12"},
         "[C解除リレー]C解除震度は記録終了震度より大きくして下さい"},
        {"C above recording end passes", {"CSI,12", "ESI,11", "DSI,16"}, ""},
        {"recording start 1.4 over end 1.0 fails",
         {"DSI,14"},
         "[記録動作]記録開始震度は記録終了震度より0.5以上大きくして下さい"},
        {"recording start 1.5 over end 1.0 passes", {"DSI,15"}, ""},
        {"recording unused is not compared", {"DPR,0", "DSI,14"}, ""},
        {"buzzer after A with A unused fails", {"APR,0"}, "[ブザー]A警報リレーが使用されていません"},
        {"buzzer timed after A with A unused fails", {"APR,0", "BZC,3"}, "[ブザー]A警報リレーが使用されていません"},
        {"buzzer after B with B unused fails", {"BZC,2"}, "[ブザー]B警報リレーが使用されていません"},
        {"buzzer after B with B used passes", {"BZC,4", "BPR,1"}, ""},
        {"buzzer 0 s timed after B, B unused: the set time comes first",
         {"BZC,4", "BZT,0"},
         "[ブザー]ブザーの設定時間を0より大きくして下さい",
         true},
        {"buzzer 0 s while sounding with A is no fault", {"BZC,1", "BZT,0"}, "", true},
        {"several broken: only the first is told",
         {"ASI,18", "BPR,2", "BRT,0", "DSI,11"},
         "[A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい"},
    };
    return cases;
}

/// A list is empty only after a value out of its range was read or imported; writing it
/// would send a value nobody chose (an intensity of 8.0, "ART W 0" for 0 s with no
/// milliseconds), so it is refused first, before any rule. A list the panel has disabled
/// (its group unused, or a millisecond list whose relay does not go off by its set time)
/// cannot be chosen until the user enables it, and the warning says how. The start values use
/// A (here switched off by its set time), the buzzer and recording; B and C are not used.
inline const std::vector<RuleCase>& UnchosenListCases()
{
    static const std::vector<RuleCase> cases = [] {
        const std::string tickB = TickFirst("B警報リレーを使用する");
        const std::string tickC = TickFirst("C解除リレーを使用する");
        struct Line {
            std::vector<const char*> lines;
            std::string warning;
        };
        const std::vector<Line> lines = {
            {{"APR,2", "ASI,abc"}, "[A警報リレー]A警報震度を選択して下さい"},
            {{"APR,2", "ASI,4.5"}, "[A警報リレー]A警報震度を選択して下さい"},
            {{"APR,2", "ASI,200"}, "[A警報リレー]A警報震度を選択して下さい"},
            {{"APR,2", "AJT,5"}, "[A警報リレー]A警報リレーの継続秒数を選択して下さい"},
            {{"APR,4"}, "[A警報リレー]A警報リレーのOFFになる条件を選択して下さい"},
            {{"APR,2", "ART,124"}, "[A警報リレー]A警報リレーの設定時間(ミリ秒)を選択して下さい"},
            {{"APR,1", "ART,124"},
             "[A警報リレー]A警報リレーの設定時間(ミリ秒)を選択して下さい" + kSetTimeConditionFirst},
            {{"APR,2", "BSI,-2147483648"}, "[B警報リレー]B警報震度を選択して下さい" + tickB},
            {{"APR,2", "BJT,0"}, "[B警報リレー]B警報リレーの継続秒数を選択して下さい" + tickB},
            {{"APR,2", "BPR,-1"}, "[B警報リレー]B警報リレーのOFFになる条件を選択して下さい"},
            {{"APR,2", "BRT,-20"}, "[B警報リレー]B警報リレーの設定時間(ミリ秒)を選択して下さい" + tickB},
            {{"APR,2", "BPR,1", "BRT,-20"},
             "[B警報リレー]B警報リレーの設定時間(ミリ秒)を選択して下さい" + kSetTimeConditionFirst},
            {{"APR,2", "CSI,9"}, "[C解除リレー]C解除震度を選択して下さい" + tickC},
            {{"APR,2", "CJT,100"}, "[C解除リレー]C解除リレーの継続秒数を選択して下さい" + tickC},
            {{"APR,2", "CPR,-1"}, "[C解除リレー]C解除リレーのOFFになる条件を選択して下さい"},
            {{"APR,2", "CRT,127"}, "[C解除リレー]C解除リレーの設定時間(ミリ秒)を選択して下さい" + tickC},
            {{"APR,2", "CPR,1", "CRT,127"},
             "[C解除リレー]C解除リレーの設定時間(ミリ秒)を選択して下さい" + kSetTimeConditionFirst},
            {{"APR,2", "BZC,5"}, "[ブザー]ブザーの鳴動条件を選択して下さい"},
            {{"APR,2", "DSI,80"}, "[記録動作]記録開始震度を選択して下さい"},
            {{"APR,2", "ESI,0"}, "[記録動作]記録終了震度を選択して下さい"},
            {{"APR,2", "DPR,0", "ESI,0"}, "[記録動作]記録終了震度を選択して下さい" + TickFirst("記録動作を使用する")},
            // B not used; A also breaks its rule: the empty list is told first.
            {{"BSI,200", "ASI,18"}, "[B警報リレー]B警報震度を選択して下さい" + tickB},
        };
        std::vector<RuleCase> all;
        for (const Line& line : lines)
            all.push_back({std::string(line.lines.back()) + " after " + line.lines.front(), line.lines, line.warning});
        return all;
    }();
    return cases;
}

}  // namespace quivo::settings::cases
