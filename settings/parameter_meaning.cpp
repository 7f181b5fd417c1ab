// What a parameter value means in the dialog's terms.
#include "settings/parameter_meaning.h"

#include "settings/parameter_table.h"

namespace quivo::settings {
namespace {

using Kind = MeaningField::Kind;

constexpr const char* kNotUsed = "使用しない";

// The one-line text for a value and its named parts, before the label is added.
struct Reading {
    std::string shown;
    std::vector<MeaningField> fields;
};

// The words of a list position are the list's own item, as the dialog lists it; a value in
// range always selects one.
std::string ItemOf(ListWords items, std::int64_t position)
{
    // Indexes without a check: the positions come from values that passed ValueRangeFault, which
    // keeps each inside its list; RelaySetTime code 38 gives (38 + 6) / 13 = 3, the item "300".
    return std::string(items[static_cast<std::size_t>(position)]);
}

Reading NotUsed()
{
    // An unused group has one Flag field, "used", set to false.
    return {kNotUsed, {{"used", "false", Kind::Flag}}};
}

Reading ReadingOf(const Parameter& parameter, const ControlSettings& settings)
{
    switch (parameter.encoding) {
    case Encoding::Intensity: {
        const std::string text = ItemOf(parameter.items, settings.position);
        return {text, {{"intensity", text, Kind::Text}}};
    }
    case Encoding::Continuation: {
        const std::string seconds = ItemOf(parameter.items, settings.position);
        // The seconds are the list's own word, "1" to "9", given as a Number field.
        return {seconds + "秒", {{"seconds", seconds, Kind::Number}}};
    }
    case Encoding::RelaySetTime: {
        // The spin's seconds come straight from the value, so 7680 with code 0 shows as "128" ×
        // 60, "60秒 0ミリ秒".
        const std::string seconds = std::to_string(settings.seconds);
        const std::string ms = ItemOf(parameter.items, settings.position);
        return {seconds + "秒 " + ms + "ミリ秒",
                {{"seconds", seconds, Kind::Number}, {"milliseconds", ms, Kind::Number}}};
    }
    case Encoding::BuzzerSetTime: {
        const std::string seconds = std::to_string(settings.seconds);
        return {seconds + "秒", {{"seconds", seconds, Kind::Number}}};
    }
    case Encoding::OptionCode: {
        if (!settings.used)
            return NotUsed();
        const std::string text = ItemOf(parameter.items, settings.position);
        // The condition field takes the row's name for it, "offCondition" or "soundingCondition".
        return {text, {{"used", "true", Kind::Flag}, {std::string(parameter.condition), text, Kind::Text}}};
    }
    case Encoding::CReleaseCode: {
        if (!settings.used)
            return NotUsed();
        // Value 4 is code 3: on-condition 1 (after B) and off-condition 1 (set time elapsed).
        const std::string on = ItemOf(parameter.items, settings.position);
        const std::string off = ItemOf(parameter.offItems, settings.offPosition);
        return {on + " / " + off,
                {{"used", "true", Kind::Flag}, {"onCondition", on, Kind::Text}, {"offCondition", off, Kind::Text}}};
    }
    case Encoding::UseFlag:
        if (!settings.used)
            return NotUsed();
        return {"使用する", {{"used", "true", Kind::Flag}}};
    }
    return {};
}

}  // namespace

ParameterMeaning MeaningOf(std::size_t index, std::int32_t value)
{
    // at() throws std::out_of_range for an index past the table, before the value is looked at.
    const Parameter& parameter = kParameters.at(index);
    // A value out of range is never decoded; its text carries the raw number and it has no fields.
    if (!ValueRangeFault(index, value).empty())
        return {ParameterLabel(parameter), false, "表示できない値(" + std::to_string(value) + ")", {}};
    Reading reading = ReadingOf(parameter, Decode(parameter.encoding, value));
    return {ParameterLabel(parameter), true, std::move(reading.shown), std::move(reading.fields)};
}

}  // namespace quivo::settings
