// What a read of the unit gives the command line, and the ways it is printed.
#include "cli/unit_reading.h"

#include "cli/json_text.h"
#include "protocol/history_rows.h"
#include "settings/parameter_meaning.h"
#include "settings/parameter_table.h"
#include "settings/settings_line.h"
#include "settings/text_file.h"

namespace quivo::cli {
namespace {

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string MeaningJson(const settings::ParameterMeaning& meaning)
{
    std::string json = "\"label\": " + JsonString(meaning.label) + ", \"shown\": " + JsonString(meaning.shown);
    for (const settings::MeaningField& field : meaning.fields)
        json += ", " + JsonString(field.name) + ": " +
                (field.kind == settings::MeaningField::Kind::Text ? JsonString(field.text) : field.text);
    return json;
}

std::string RelaysJson(const std::string& relays)
{
    std::string json = "{";
    for (const char* relay : {"A", "B", "C"}) {
        const bool on = relays.find(relay) != std::string::npos;
        json += std::string(json.size() > 1 ? ", " : "") + JsonString(relay) + ": " + (on ? "true" : "false");
    }
    return json + "}";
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
    for (const auto& row : reading.history)
        csv += "history," + CsvField(row[0]) + "," + CsvField(row[1]) + "," + CsvField(row[2]) + "\n";
    return csv;
}

std::string ReadingJson(const UnitReading& reading)
{
    std::string json = "{\n  \"settings\": {\n";
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        const settings::ParameterMeaning meaning = settings::MeaningOf(i, reading.values[i]);
        json += "    " + JsonString(settings::kSettingsKeys[i]) + ": {\"value\": " + std::to_string(reading.values[i]) +
                ", " + MeaningJson(meaning) + "}" + (i + 1 < settings::kParameterCount ? ",\n" : "\n");
    }
    json +=
        "  },\n  \"maxIntensity\": " + (reading.maximum == "--" ? std::string("null") : JsonString(reading.maximum)) +
        ",\n  \"history\": [";
    for (std::size_t k = 0; k < reading.history.size(); ++k) {
        const auto& row = reading.history[k];
        json += std::string(k == 0 ? "\n" : ",\n") + "    {\"number\": " + row[0] +
                ", \"intensity\": " + JsonString(row[1]) + ", \"relays\": " + RelaysJson(row[2]) + "}";
    }
    return json + (reading.history.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::vector<std::string> DiffLines(const settings::SettingsValues& unit, const settings::SettingsValues& file)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        if (unit[i] == file[i])
            continue;
        const settings::ParameterMeaning ofUnit = settings::MeaningOf(i, unit[i]);
        const settings::ParameterMeaning ofFile = settings::MeaningOf(i, file[i]);
        lines.push_back(std::string(settings::kSettingsKeys[i]) + "\t" + ofUnit.label + "\t" + ofUnit.shown + "\t" +
                        ofFile.shown);
    }
    return lines;
}

}  // namespace quivo::cli
