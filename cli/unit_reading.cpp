// What a read of the unit gives the command line, and the ways it is printed.
#include "cli/unit_reading.h"

#include <charconv>

#include "cli/json_text.h"
#include "protocol/history_rows.h"
#include "settings/parameter_meaning.h"
#include "settings/parameter_table.h"
#include "settings/settings_line.h"
#include "settings/text_file.h"

namespace quivo::cli {
namespace {

using nlohmann::ordered_json;

// Quotes a field only when it holds a comma, a double quote or a line feed, and doubles each quote
// inside: `A,B` becomes `"A,B"` and `say "x"` becomes `"say ""x"""`; other text goes out
// unchanged.
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The decimal integer a text of the panel holds, as a JSON number; the text, should it hold none.
ordered_json NumberOf(const std::string& text)
{
    long long number = 0;
    // The parse must use up the whole text. "45" gives 45, but "4.5" stops at the dot, and "" or a
    // number too large for long long fails, so each of those stays a JSON string.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return text;
    return number;
}

ordered_json MeaningField(const settings::MeaningField& field)
{
    switch (field.kind) {
    case settings::MeaningField::Kind::Text:
        return field.text;
    case settings::MeaningField::Kind::Number:
        return NumberOf(field.text);
    case settings::MeaningField::Kind::Flag:
        // Only the exact text "true" makes a true flag; any other text, "True" or "" among them,
        // gives false.
        return field.text == "true";
    }
    // Reached only for a kind outside the three handled, which gives JSON null.
    return nullptr;
}

ordered_json SettingJson(std::size_t index, std::int32_t value)
{
    const settings::ParameterMeaning meaning = settings::MeaningOf(index, value);
    // ordered_json keeps insertion order, so value, label and shown lead each setting and the
    // meaning's fields follow in their order; a field whose name is already present replaces that
    // entry.
    ordered_json setting = {{"value", value}, {"label", meaning.label}, {"shown", meaning.shown}};
    for (const settings::MeaningField& field : meaning.fields)
        setting[field.name] = MeaningField(field);
    return setting;
}

ordered_json RelaysJson(const std::string& relays)
{
    ordered_json json = ordered_json::object();
    // Each letter is looked for anywhere in the relay text: "AC" gives A and C true and B false,
    // and "-" gives all three false.
    for (const char* relay : {"A", "B", "C"})
        json[relay] = relays.find(relay) != std::string::npos;
    return json;
}

}  // namespace

UnitReading ReadingOf(const settings::SettingsValues& values, const protocol::HistoryReport& history)
{
    UnitReading reading;
    reading.values = values;
    // The unit's own values, also those the panel cannot hold and would have changed.
    reading.exportText = settings::SettingsValuesText(reading.values);
    protocol::HistoryRows shown = protocol::RowsOfHistory(history);
    reading.maximum = std::move(shown.maximum);
    reading.history = std::move(shown.rows);
    reading.historyFaults = protocol::HistoryFaults(history);
    return reading;
}

std::vector<std::string> UnshowableValues(const UnitReading& reading)
{
    std::vector<std::string> lines;
    // Walks the keys in table order and skips each value whose range check gives an empty fault
    // text; the history's fault lines come after all the settings lines.
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        const std::string fault = settings::ValueRangeFault(i, reading.values[i]);
        if (fault.empty())
            continue;
        const std::string key(settings::kSettingsKeys[i]);
        const std::string label = settings::ParameterLabel(settings::kParameters[i]);
        lines.push_back(key + "," + std::to_string(reading.values[i]) + " (" + label +
                        "): ダイアログでは表示できない値です (ダイアログの " + key + " は" + fault + ")");
    }
    for (const protocol::HistoryFault& fault : reading.historyFaults)
        lines.push_back(protocol::HistoryFaultLine(fault));
    return lines;
}

std::string MaximumAndHistoryCsv(const UnitReading& reading)
{
    std::string csv = "max," + CsvField(reading.maximum) + "\n";
    // Each row must hold at least three cells, read as number, intensity and relays.
    for (const auto& row : reading.history)
        csv += "history," + CsvField(row[0]) + "," + CsvField(row[1]) + "," + CsvField(row[2]) + "\n";
    return csv;
}

std::string ReadingJson(const UnitReading& reading)
{
    ordered_json settingsJson = ordered_json::object();
    for (std::size_t i = 0; i < settings::kParameterCount; ++i)
        settingsJson[std::string(settings::kSettingsKeys[i])] = SettingJson(i, reading.values[i]);
    ordered_json history = ordered_json::array();
    // The event number becomes a JSON number when it is a whole decimal, while the intensity stays
    // text as the panel shows it.
    for (const auto& row : reading.history)
        history.push_back({{"number", NumberOf(row[0])}, {"intensity", row[1]}, {"relays", RelaysJson(row[2])}});
    // "--" marks a cleared maximum and becomes null; any other maximum stays a string, not a
    // number.
    const ordered_json document = {
        {"settings", std::move(settingsJson)},
        {"maxIntensity", reading.maximum == "--" ? ordered_json(nullptr) : ordered_json(reading.maximum)},
        {"history", std::move(history)}};
    return JsonText(document) + "\n";
}

std::vector<std::string> DiffLines(const settings::SettingsValues& unit, const settings::SettingsValues& file)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        if (unit[i] == file[i])
            continue;
        // The label is taken from the meaning of the unit's value; each shown column comes from
        // its own value's meaning under the same key.
        const settings::ParameterMeaning ofUnit = settings::MeaningOf(i, unit[i]);
        const settings::ParameterMeaning ofFile = settings::MeaningOf(i, file[i]);
        lines.push_back(std::string(settings::kSettingsKeys[i]) + "\t" + ofUnit.label + "\t" + ofUnit.shown + "\t" +
                        ofFile.shown);
    }
    return lines;
}

}  // namespace quivo::cli
