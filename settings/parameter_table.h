// The unit's seventeen parameters, the one table the tool and the simulated unit take them
// from: each key in its place in the order of every read, write and settings file, its read
// command, its encoding, the values the panel produces, the value a new unit and a freshly
// opened dialog hold, and the dialog's group, field and controls for it.
// A set command is the key as a settings line gives it, " W", a space and the decimal value:
// the write sends it from the lines of its temporary file, not from this table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "panel/control_id.h"
#include "settings/parameter_encoding.h"

namespace quivo::settings {

/// The controls a parameter sets; those its encoding does not name are left empty.
struct ParameterControls {
    std::optional<panel::ControlId> box{};      // the use box
    std::optional<panel::ControlId> list{};     // the value's list; a set time's milliseconds; C's on-condition
    std::optional<panel::ControlId> offList{};  // C's off-condition
    std::optional<panel::ControlId> spin{};     // a set time's seconds
};

struct Parameter {
    std::string_view key;          // "ASI"
    std::string_view readCommand;  // "ASI R\r"
    Encoding encoding;
    std::int32_t low;  // the values the panel produces lie in low..high, on the encoding's steps
    std::int32_t high;
    std::int32_t startValue;
    std::string_view group;  // "A警報リレー"
    std::string_view field;  // "A警報震度"; empty where the group names the value
    ParameterControls controls;
    std::string_view condition{};  // an option code's list, as the meanings name it
};

// Set-time spins run up to one week.
inline constexpr std::int32_t kLongestSetTime = 604800;
inline constexpr std::int32_t kLongestRelaySetTime = kLongestSetTime * kTicksPerSecond + MillisecondCodes.back();
inline constexpr std::int32_t kLongestBuzzerTime = kLongestSetTime * kTicksPerSecond;

inline constexpr std::size_t kParameterCount = 17;

/// The parameters in key order.
inline constexpr std::array<Parameter, kParameterCount> kParameters = [] {
    using enum panel::ControlId;
    using enum Encoding;
    return std::array<Parameter, kParameterCount>{{
        {"ASI", "ASI R\r", Intensity, 10, 79, 45, "A警報リレー", "A警報震度", {.list = AIntensityList}},
        {"BSI", "BSI R\r", Intensity, 10, 79, 25, "B警報リレー", "B警報震度", {.list = BIntensityList}},
        {"CSI", "CSI R\r", Intensity, 10, 79, 14, "C解除リレー", "C解除震度", {.list = CIntensityList}},
        {"DSI", "DSI R\r", Intensity, 10, 79, 25, "記録動作", "記録開始震度", {.list = RecordStartList}},
        {"ESI", "ESI R\r", Intensity, 10, 79, 10, "記録動作", "記録終了震度", {.list = RecordEndList}},
        {"AJT", "AJT R\r", Continuation, 10, 90, 10, "A警報リレー", "継続秒数", {.list = AContinuationList}},
        {"BJT", "BJT R\r", Continuation, 10, 90, 10, "B警報リレー", "継続秒数", {.list = BContinuationList}},
        {"CJT", "CJT R\r", Continuation, 10, 90, 10, "C解除リレー", "継続秒数", {.list = CContinuationList}},
        {"ART",
         "ART R\r",
         RelaySetTime,
         0,
         kLongestRelaySetTime,
         7680,
         "A警報リレー",
         "設定時間",
         {.list = AMillisecondList, .spin = ASetTimeSpin}},
        {"BRT",
         "BRT R\r",
         RelaySetTime,
         0,
         kLongestRelaySetTime,
         7680,
         "B警報リレー",
         "設定時間",
         {.list = BMillisecondList, .spin = BSetTimeSpin}},
        {"CRT",
         "CRT R\r",
         RelaySetTime,
         0,
         kLongestRelaySetTime,
         7680,
         "C解除リレー",
         "設定時間",
         {.list = CMillisecondList, .spin = CSetTimeSpin}},
        {"BZT",
         "BZT R\r",
         BuzzerSetTime,
         kTicksPerSecond,
         kLongestBuzzerTime,
         7680,
         "ブザー",
         "設定時間",
         {.spin = BuzzerSetTimeSpin}},
        {"APR",
         "APR R\r",
         OptionCode,
         0,
         3,
         1,
         "A警報リレー",
         "OFFになる条件",
         {.box = ARelayCheck, .list = AOffList},
         "offCondition"},
        {"BPR",
         "BPR R\r",
         OptionCode,
         0,
         3,
         0,
         "B警報リレー",
         "OFFになる条件",
         {.box = BRelayCheck, .list = BOffList},
         "offCondition"},
        {"CPR",
         "CPR R\r",
         CReleaseCode,
         0,
         4,
         0,
         "C解除リレー",
         "ONになる条件/OFFになる条件",
         {.box = CRelayCheck, .list = COnList, .offList = COffList}},
        {"DPR", "DPR R\r", UseFlag, 0, 1, 1, "記録動作", "", {.box = RecordCheck}},
        {"BZC",
         "BZC R\r",
         OptionCode,
         0,
         4,
         1,
         "ブザー",
         "鳴動条件",
         {.box = BuzzerCheck, .list = BuzzerConditionList},
         "soundingCondition"},
    }};
}();

/// One column of the table, in key order.
template <class Value>
constexpr std::array<Value, kParameterCount> Column(Value Parameter::*member)
{
    std::array<Value, kParameterCount> column{};
    for (std::size_t i = 0; i < kParameterCount; ++i)
        column[i] = kParameters[i].*member;
    return column;
}

/// The keys in key order.
inline constexpr std::array<std::string_view, kParameterCount> kSettingsKeys = Column(&Parameter::key);
/// The read commands in key order.
inline constexpr std::array<std::string_view, kParameterCount> kReadCommands = Column(&Parameter::readCommand);
/// The values a new unit and a freshly opened dialog hold, in key order.
inline constexpr std::array<std::int32_t, kParameterCount> kStartValues = Column(&Parameter::startValue);

static_assert(
    [] {
        for (const Parameter& parameter : kParameters)
            if (parameter.readCommand.substr(0, parameter.key.size()) != parameter.key ||
                parameter.readCommand.substr(parameter.key.size()) != " R\r")
                return false;
        return true;
    }(),
    "a read command is its key and \" R\\r\"");

/// The position of a key in the order, matched exactly; nothing for a text that is no key.
constexpr std::optional<std::size_t> ParameterIndex(std::string_view key)
{
    for (std::size_t i = 0; i < kParameterCount; ++i)
        if (kParameters[i].key == key)
            return i;
    return std::nullopt;
}

/// The group and field as the dialog shows them: "A警報リレー A警報震度", "記録動作".
std::string ParameterLabel(const Parameter& parameter);

/// Empty when `value` is one the panel can show and writes back unchanged for the key at
/// `index` (key order); otherwise what the value must be.
std::string ValueRangeFault(std::size_t index, std::int64_t value);

}  // namespace quivo::settings
