// The unit's seventeen parameters, the one table the tool and the simulated unit take them
// from: each key in its place in the order of every read, write and settings file, its read
// command, its encoding, the values the panel produces, the value a new unit and a freshly
// opened dialog hold, the dialog's group, field, controls and list words for it.
// A set command is the key as a settings line gives it, " W", a space and the decimal value:
// the write sends it from the lines of its temporary file, not from this table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "res/control_id.h"
#include "settings/list_words.h"
#include "settings/parameter_encoding.h"
#include "settings/settings_values.h"

namespace quivo::settings {

/// The controls that show a parameter; those its encoding does not name are left empty.
struct ParameterControls {
    std::optional<res::ControlId> box{};      // the use box
    std::optional<res::ControlId> list{};     // the value's list; a set time's milliseconds; C's on-condition
    std::optional<res::ControlId> offList{};  // C's off-condition
    std::optional<res::ControlId> spin{};     // a set time's seconds
};

using ListWords = std::span<const std::string_view>;

struct Parameter {
    settings::key::Position position;
    std::string_view key;          // "ASI"
    std::string_view readCommand;  // "ASI R\r"
    Encoding encoding;
    std::int32_t low;  // the values the panel produces lie in low..high, on the encoding's steps
    std::int32_t high;
    std::int32_t startValue;
    std::string_view group;  // "A警報リレー"
    std::string_view field;  // "A警報震度"; empty where the group names the value
    ParameterControls controls;
    ListWords items{};               // the words of `controls.list`, in list order
    ListWords offItems{};            // the words of `controls.offList`
    std::string_view listName{};     // how a warning names the list: "A警報リレーの継続秒数"
    std::string_view offListName{};  // and the off-condition list
    std::string_view condition{};    // an option code's list, as the meanings name it
};

// Set-time spins run up to one week.
inline constexpr std::int32_t kLongestSetTime = 604800;
inline constexpr std::int32_t kLongestRelaySetTime = kLongestSetTime * kTicksPerSecond + MillisecondCodes.back();
inline constexpr std::int32_t kLongestBuzzerTime = kLongestSetTime * kTicksPerSecond;

/// The parameters in key order.
inline constexpr std::array<Parameter, kParameterCount> kParameters = [] {
    using enum res::ControlId;
    using enum Encoding;
    return std::array<Parameter, kParameterCount>{{
        {.position = key::ASI,
         .key = "ASI",
         .readCommand = "ASI R\r",
         .encoding = Intensity,
         .low = 10,
         .high = 79,
         .startValue = 45,
         .group = "A警報リレー",
         .field = "A警報震度",
         .controls = {.list = AIntensityList},
         .items = kIntensityWords,
         .listName = "A警報震度"},
        {.position = key::BSI,
         .key = "BSI",
         .readCommand = "BSI R\r",
         .encoding = Intensity,
         .low = 10,
         .high = 79,
         .startValue = 25,
         .group = "B警報リレー",
         .field = "B警報震度",
         .controls = {.list = BIntensityList},
         .items = kIntensityWords,
         .listName = "B警報震度"},
        {.position = key::CSI,
         .key = "CSI",
         .readCommand = "CSI R\r",
         .encoding = Intensity,
         .low = 10,
         .high = 79,
         .startValue = 14,
         .group = "C解除リレー",
         .field = "C解除震度",
         .controls = {.list = CIntensityList},
         .items = kIntensityWords,
         .listName = "C解除震度"},
        {.position = key::DSI,
         .key = "DSI",
         .readCommand = "DSI R\r",
         .encoding = Intensity,
         .low = 10,
         .high = 79,
         .startValue = 25,
         .group = "記録動作",
         .field = "記録開始震度",
         .controls = {.list = RecordStartList},
         .items = kIntensityWords,
         .listName = "記録開始震度"},
        {.position = key::ESI,
         .key = "ESI",
         .readCommand = "ESI R\r",
         .encoding = Intensity,
         .low = 10,
         .high = 79,
         .startValue = 10,
         .group = "記録動作",
         .field = "記録終了震度",
         .controls = {.list = RecordEndList},
         .items = kIntensityWords,
         .listName = "記録終了震度"},
        {.position = key::AJT,
         .key = "AJT",
         .readCommand = "AJT R\r",
         .encoding = Continuation,
         .low = 10,
         .high = 90,
         .startValue = 10,
         .group = "A警報リレー",
         .field = "継続秒数",
         .controls = {.list = AContinuationList},
         .items = kContinuationWords,
         .listName = "A警報リレーの継続秒数"},
        {.position = key::BJT,
         .key = "BJT",
         .readCommand = "BJT R\r",
         .encoding = Continuation,
         .low = 10,
         .high = 90,
         .startValue = 10,
         .group = "B警報リレー",
         .field = "継続秒数",
         .controls = {.list = BContinuationList},
         .items = kContinuationWords,
         .listName = "B警報リレーの継続秒数"},
        {.position = key::CJT,
         .key = "CJT",
         .readCommand = "CJT R\r",
         .encoding = Continuation,
         .low = 10,
         .high = 90,
         .startValue = 10,
         .group = "C解除リレー",
         .field = "継続秒数",
         .controls = {.list = CContinuationList},
         .items = kContinuationWords,
         .listName = "C解除リレーの継続秒数"},
        {.position = key::ART,
         .key = "ART",
         .readCommand = "ART R\r",
         .encoding = RelaySetTime,
         .low = 0,
         .high = kLongestRelaySetTime,
         .startValue = 7680,
         .group = "A警報リレー",
         .field = "設定時間",
         .controls = {.list = AMillisecondList, .spin = ASetTimeSpin},
         .items = kMillisecondWords,
         .listName = "A警報リレーの設定時間(ミリ秒)"},
        {.position = key::BRT,
         .key = "BRT",
         .readCommand = "BRT R\r",
         .encoding = RelaySetTime,
         .low = 0,
         .high = kLongestRelaySetTime,
         .startValue = 7680,
         .group = "B警報リレー",
         .field = "設定時間",
         .controls = {.list = BMillisecondList, .spin = BSetTimeSpin},
         .items = kMillisecondWords,
         .listName = "B警報リレーの設定時間(ミリ秒)"},
        {.position = key::CRT,
         .key = "CRT",
         .readCommand = "CRT R\r",
         .encoding = RelaySetTime,
         .low = 0,
         .high = kLongestRelaySetTime,
         .startValue = 7680,
         .group = "C解除リレー",
         .field = "設定時間",
         .controls = {.list = CMillisecondList, .spin = CSetTimeSpin},
         .items = kMillisecondWords,
         .listName = "C解除リレーの設定時間(ミリ秒)"},
        {.position = key::BZT,
         .key = "BZT",
         .readCommand = "BZT R\r",
         .encoding = BuzzerSetTime,
         .low = kTicksPerSecond,
         .high = kLongestBuzzerTime,
         .startValue = 7680,
         .group = "ブザー",
         .field = "設定時間",
         .controls = {.spin = BuzzerSetTimeSpin}},
        {.position = key::APR,
         .key = "APR",
         .readCommand = "APR R\r",
         .encoding = OptionCode,
         .low = 0,
         .high = 3,
         .startValue = 1,
         .group = "A警報リレー",
         .field = "OFFになる条件",
         .controls = {.box = ARelayCheck, .list = AOffList},
         .items = kRelayOffWords,
         .listName = "A警報リレーのOFFになる条件",
         .condition = "offCondition"},
        {.position = key::BPR,
         .key = "BPR",
         .readCommand = "BPR R\r",
         .encoding = OptionCode,
         .low = 0,
         .high = 3,
         .startValue = 0,
         .group = "B警報リレー",
         .field = "OFFになる条件",
         .controls = {.box = BRelayCheck, .list = BOffList},
         .items = kRelayOffWords,
         .listName = "B警報リレーのOFFになる条件",
         .condition = "offCondition"},
        {.position = key::CPR,
         .key = "CPR",
         .readCommand = "CPR R\r",
         .encoding = CReleaseCode,
         .low = 0,
         .high = 4,
         .startValue = 0,
         .group = "C解除リレー",
         .field = "ONになる条件/OFFになる条件",
         .controls = {.box = CRelayCheck, .list = COnList, .offList = COffList},
         .items = kReleaseAfterWords,
         .offItems = kReleaseOffWords,
         .listName = "C解除リレーのONになる条件",
         .offListName = "C解除リレーのOFFになる条件"},
        {.position = key::DPR,
         .key = "DPR",
         .readCommand = "DPR R\r",
         .encoding = UseFlag,
         .low = 0,
         .high = 1,
         .startValue = 1,
         .group = "記録動作",
         .field = "",
         .controls = {.box = RecordCheck}},
        {.position = key::BZC,
         .key = "BZC",
         .readCommand = "BZC R\r",
         .encoding = OptionCode,
         .low = 0,
         .high = 4,
         .startValue = 1,
         .group = "ブザー",
         .field = "鳴動条件",
         .controls = {.box = BuzzerCheck, .list = BuzzerConditionList},
         .items = kBuzzerSoundingWords,
         .listName = "ブザーの鳴動条件",
         .condition = "soundingCondition"},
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
inline constexpr SettingsValues kStartValues = Column(&Parameter::startValue);

static_assert(
    [] {
        for (std::size_t i = 0; i < kParameterCount; ++i)
            if (kParameters[i].position != i)
                return false;
        return true;
    }(),
    "each row stands at its key's place");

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

/// The value controls holding `reading` give for `parameter`. A condition list left without
/// a selection in a ticked group reads as the first place past its items, which selects
/// nothing again when the value is shown: the value keeps saying that nobody chose the
/// condition, and never reads as a group that is not used.
constexpr std::int32_t ValueOfControls(const Parameter& parameter, ControlReading reading)
{
    const bool conditionList =
        parameter.encoding == Encoding::OptionCode || parameter.encoding == Encoding::CReleaseCode;
    if (conditionList && reading.used) {
        if (reading.position < 0)
            reading.position = static_cast<int>(parameter.items.size());
        if (reading.offPosition < 0)
            reading.offPosition = static_cast<int>(parameter.offItems.size());
    }
    return Encode(parameter.encoding, reading);
}

/// The group and field as the dialog shows them: "A警報リレー A警報震度", "記録動作".
std::string ParameterLabel(const Parameter& parameter);

/// Empty when `value` is one the panel can show and writes back unchanged for the key at
/// `index` (key order); otherwise what the value must be.
std::string ValueRangeFault(std::size_t index, std::int64_t value);

}  // namespace quivo::settings
