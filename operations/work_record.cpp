// One job on a unit as a line of the user's work record, and the record read back.
#include "operations/work_record.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "settings/parameter_table.h"

namespace quivo::operations {
namespace {

using nlohmann::json;

using nlohmann::ordered_json;

// Keys in the parameter order, as settings files and reads give them.
ordered_json ValuesJson(const settings::SettingsValues& values)
{
    ordered_json object = ordered_json::object();
    for (std::size_t i = 0; i < settings::kParameterCount; ++i)
        object[std::string(settings::kSettingsKeys[i])] = values[i];
    return object;
}

ordered_json HistoryJson(const protocol::HistoryReport& report)
{
    ordered_json entries = ordered_json::array();
    for (const protocol::HistoryEntry& entry : report.entries)
        entries.push_back({{"intensity", entry.intensity}, {"relays", entry.relays}});
    return entries;
}

ordered_json DetailsJson(const JobDetails& details)
{
    ordered_json object = ordered_json::object();
    for (const JobDetailField& field : kJobDetailFields)
        object[std::string(field.key)] = details.*field.member;
    return object;
}

// The fields in the order a reader of the file expects them: who, where, what, how it went,
// then the values.
ordered_json RecordJson(const WorkRecord& record)
{
    ordered_json line;
    line["time"] = record.time;
    line["program"] = record.program;
    line["version"] = record.version;
    line["port"] = {{"name", record.port.name},
                    {"description", record.port.description},
                    {"vendor", record.port.vendorId},
                    {"product", record.port.productId},
                    {"serial", record.port.serialNumber}};
    if (!record.job.empty()) {
        line["job"] = record.job;
        line["unit"] = record.unit;
    }
    line["operation"] = record.operation;
    line["ok"] = record.ok;
    line["message"] = record.message;
    if (record.exitStatus)
        line["exit"] = *record.exitStatus;
    if (record.values)
        line["values"] = ValuesJson(*record.values);
    if (record.history) {
        line["max"] = record.history->maxIntensity;
        line["history"] = HistoryJson(*record.history);
    }
    if (record.sent) {
        line["sent"] = ValuesJson(*record.sent);
        line["before"] = record.before ? ValuesJson(*record.before) : ordered_json(nullptr);
    }
    if (record.verified)
        line["verified"] = *record.verified;
    if (!record.relay.empty())
        line["relay"] = record.relay;
    if (!record.state.empty())
        line["state"] = record.state;
    if (!record.file.empty())
        line["file"] = record.file;
    if (record.exported)
        line["exported"] = ValuesJson(*record.exported);
    if (record.details)
        line["details"] = DetailsJson(*record.details);
    return line;
}

// The readers below take what a line holds only when it has the type the record gives it;
// a field of another type makes the line no record rather than a guess.

bool TakeText(const json& object, const char* name, std::string& text)
{
    const auto found = object.find(name);
    if (found == object.end())
        return true;
    if (!found->is_string())
        return false;
    text = found->get<std::string>();
    return true;
}

template <class Integer>
bool TakeInteger(const json& value, Integer& integer)
{
    if (!value.is_number_integer())
        return false;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max())
        return false;
    integer = static_cast<Integer>(number);
    return true;
}

bool TakeValues(const json& object, const char* name, std::optional<settings::SettingsValues>& values)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return true;
    if (!found->is_object())
        return false;
    settings::SettingsValues taken{};
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        const auto value = found->find(std::string(settings::kSettingsKeys[i]));
        if (value == found->end() || !TakeInteger(*value, taken[i]))
            return false;
    }
    values = taken;
    return true;
}

bool TakeHistory(const json& object, std::optional<protocol::HistoryReport>& history)
{
    const auto max = object.find("max");
    const auto entries = object.find("history");
    if (max == object.end() && entries == object.end())
        return true;
    protocol::HistoryReport report;
    if (max == object.end() || entries == object.end() || !TakeInteger(*max, report.maxIntensity) ||
        !entries->is_array() || entries->size() != report.entries.size())
        return false;
    for (std::size_t i = 0; i < report.entries.size(); ++i) {
        const json& entry = (*entries)[i];
        if (!entry.is_object() || !entry.contains("intensity") || !entry.contains("relays") ||
            !TakeInteger(entry["intensity"], report.entries[i].intensity) ||
            !TakeInteger(entry["relays"], report.entries[i].relays))
            return false;
    }
    history = report;
    return true;
}

// Every detail is text; one missing is empty, as a later version may add some.
bool TakeDetails(const json& object, std::optional<JobDetails>& details)
{
    const auto found = object.find("details");
    if (found == object.end())
        return true;
    if (!found->is_object())
        return false;
    JobDetails taken;
    for (const JobDetailField& field : kJobDetailFields)
        if (!TakeText(*found, std::string(field.key).c_str(), taken.*field.member))
            return false;
    details = std::move(taken);
    return true;
}

bool TakePort(const json& object, RecordedPort& port)
{
    const auto found = object.find("port");
    if (found == object.end() || !found->is_object())
        return false;
    return TakeText(*found, "name", port.name) && TakeText(*found, "description", port.description) &&
           TakeText(*found, "vendor", port.vendorId) && TakeText(*found, "product", port.productId) &&
           TakeText(*found, "serial", port.serialNumber);
}

bool TakeOptional(const json& object, const char* name, std::optional<int>& integer)
{
    const auto found = object.find(name);
    if (found == object.end())
        return true;
    int taken = 0;
    if (!TakeInteger(*found, taken))
        return false;
    integer = taken;
    return true;
}

bool TakeOptional(const json& object, const char* name, std::optional<bool>& flag)
{
    const auto found = object.find(name);
    if (found == object.end())
        return true;
    if (!found->is_boolean())
        return false;
    flag = found->get<bool>();
    return true;
}

// A month of records is many thousand jobs before its first part is full; this many parts
// are somebody's doing, and the record is then refused instead of growing.
constexpr int kMostParts = 1000;

bool AreDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYY-MM" of a record's time "YYYY-MM-DDTHH:MM:SS+HH:MM"; "0000-00" for a time that is
// none, which only a record made by hand has.
std::string MonthOf(const std::string& time)
{
    const std::string month = time.substr(0, 7);
    const bool dated =
        month.size() == 7 && AreDigits(month.substr(0, 4)) && month[4] == '-' && AreDigits(month.substr(5));
    return dated ? month : "0000-00";
}

// Where a file stands among the record's files: the undated one first, then by month and part.
struct FilePlace {
    std::string month;  // empty for the undated file
    int part = 0;
    auto operator<=>(const FilePlace&) const = default;
};

// The place of a file of the record by its name; none for any other name.
std::optional<FilePlace> PlaceOfFile(std::string_view name)
{
    if (name == kUndatedWorkRecordName)
        return FilePlace{};
    constexpr std::string_view kStem = "work-record-", kEnd = ".jsonl";
    if (!name.starts_with(kStem) || !name.ends_with(kEnd))
        return std::nullopt;
    name = name.substr(kStem.size(), name.size() - kStem.size() - kEnd.size());
    const std::string month(name.substr(0, 7));
    if (MonthOf(month) != month)
        return std::nullopt;
    if (name.size() == 7)
        return FilePlace{month, 1};
    const std::string_view part = name.substr(7);
    int number = 0;
    if (!part.starts_with('-') || !AreDigits(part.substr(1)) || part.size() > 5 || part[1] == '0')
        return std::nullopt;
    std::from_chars(part.data() + 1, part.data() + part.size(), number);
    return number >= 2 ? std::optional<FilePlace>(FilePlace{month, number}) : std::nullopt;
}

// Gives `each` every complete line of the record's files, file by file in their order.
platform::RecordOutcome ForEachRecordLine(const std::function<void(std::string_view line)>& each)
{
    const WorkRecordFiles files = ListWorkRecordFiles();
    if (files.outcome.error != 0)
        return files.outcome;
    platform::RecordOutcome outcome = files.outcome;
    for (const std::string& name : files.names) {
        outcome = platform::ReadRecordLines(name, each);
        if (outcome.error != 0)
            break;
    }
    return outcome;
}

}  // namespace

std::string RecordLineOf(const WorkRecord& record)
{
    // Texts from the system or the unit may hold bytes that are no UTF-8: they stand as
    // U+FFFD, so that the line stays JSON. Control characters are escaped, so that it stays
    // one line.
    return RecordJson(record).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<WorkRecord> ParseRecordLine(std::string_view line)
{
    const json object = json::parse(line, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    const auto ok = object.find("ok");
    if (!object.contains("time") || !object.contains("operation") || ok == object.end() || !ok->is_boolean())
        return std::nullopt;
    WorkRecord record;
    record.ok = ok->get<bool>();
    const bool taken = TakeText(object, "time", record.time) && TakeText(object, "program", record.program) &&
                       TakeText(object, "version", record.version) && TakePort(object, record.port) &&
                       TakeText(object, "operation", record.operation) && TakeText(object, "message", record.message) &&
                       TakeOptional(object, "exit", record.exitStatus) && TakeValues(object, "values", record.values) &&
                       TakeHistory(object, record.history) && TakeValues(object, "sent", record.sent) &&
                       TakeValues(object, "before", record.before) &&
                       TakeOptional(object, "verified", record.verified) && TakeText(object, "relay", record.relay) &&
                       TakeText(object, "state", record.state) && TakeText(object, "job", record.job) &&
                       TakeText(object, "unit", record.unit) && TakeText(object, "file", record.file) &&
                       TakeValues(object, "exported", record.exported) && TakeDetails(object, record.details);
    if (!taken)
        return std::nullopt;
    return record;
}

std::string WorkRecordFileName(std::string_view month, int part)
{
    const std::string stem = "work-record-" + std::string(month);
    return stem + (part == 1 ? "" : "-" + std::to_string(part)) + ".jsonl";
}

platform::RecordOutcome AppendWorkRecord(const WorkRecord& record)
{
    const std::string month = MonthOf(record.time);
    const std::string line = RecordLineOf(record);
    platform::RecordOutcome outcome;
    for (int part = 1; part <= kMostParts; ++part) {
        outcome = platform::AppendRecordLine(WorkRecordFileName(month, part), line);
        if (outcome.error != platform::kFileTooLarge)
            break;
    }
    return outcome;
}

WorkRecordFiles ListWorkRecordFiles()
{
    platform::RecordNames listed = platform::ListRecordFiles();
    std::vector<std::pair<FilePlace, std::string>> placed;
    for (std::string& name : listed.names)
        if (const std::optional<FilePlace> place = PlaceOfFile(name))
            placed.emplace_back(*place, std::move(name));
    std::sort(placed.begin(), placed.end());
    WorkRecordFiles files{std::move(listed.outcome), {}};
    for (auto& [place, name] : placed)
        files.names.push_back(std::move(name));
    return files;
}

platform::RecordOutcome ForEachWorkRecord(const std::function<void(WorkRecord&& record)>& each)
{
    return ForEachRecordLine([&](std::string_view line) {
        if (std::optional<WorkRecord> record = ParseRecordLine(line))
            each(std::move(*record));
    });
}

platform::RecordOutcome ForEachJobRecord(const std::string& id, const std::function<void(WorkRecord&& record)>& each)
{
    // The id as a line writes it: a record of the job holds these bytes, so that a line without
    // them is passed over without being parsed.
    const std::string written = json(id).dump(-1, ' ', false, json::error_handler_t::replace);
    const std::string_view inner = std::string_view(written).substr(1, written.size() - 2);
    return ForEachRecordLine([&](std::string_view line) {
        if (line.find(inner) == std::string_view::npos)
            return;
        if (std::optional<WorkRecord> record = ParseRecordLine(line); record && record->job == id)
            each(std::move(*record));
    });
}

bool TestNamesOutput(const WorkRecord& record, std::string_view output)
{
    const std::string_view relays = record.relay;
    for (std::size_t start = 0; start <= relays.size();) {
        const std::size_t comma = std::min(relays.find(',', start), relays.size());
        if (relays.substr(start, comma - start) == output)
            return true;
        start = comma + 1;
    }
    return false;
}

WorkRecords ReadWorkRecords(const std::function<bool(const WorkRecord& record)>& keep)
{
    WorkRecords read;
    read.outcome = ForEachWorkRecord([&](WorkRecord&& record) {
        if (!keep || keep(record))
            read.records.push_back(std::move(record));
    });
    return read;
}

}  // namespace quivo::operations
