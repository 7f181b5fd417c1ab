// "quivo-cli log": the user's work record as text.
#include "cli/work_log.h"

#include <charconv>

#include "cli/exit_codes.h"
#include "settings/parameter_table.h"

namespace quivo::cli {
namespace {

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

std::string OperationWords(const operations::WorkRecord& record)
{
    // A record without a relay prints its operation alone; with a relay, operation, relay and
    // state are joined by spaces.
    if (record.relay.empty())
        return record.operation;
    return record.operation + " " + record.relay + " " + record.state;
}

std::string PortWords(const operations::RecordedPort& port)
{
    std::string known = port.description;
    // The ids print as vendor:product whenever either one is set, so a lone vendor id "1234" shows
    // as "1234:".
    if (!port.vendorId.empty() || !port.productId.empty())
        known += (known.empty() ? "" : ", ") + port.vendorId + ":" + port.productId;
    if (!port.serialNumber.empty())
        known += (known.empty() ? "" : ", ") + std::string("シリアル番号 ") + port.serialNumber;
    return known.empty() ? port.name : port.name + " (" + known + ")";
}

std::string ValuesLine(const std::string& name, const std::optional<settings::SettingsValues>& values)
{
    if (!values)
        return name + ": null\n";
    std::string line = name + ":";
    // A present set lists every key in table order as KEY=value, space-separated on one line.
    for (std::size_t i = 0; i < settings::kParameterCount; ++i)
        line += " " + std::string(settings::kSettingsKeys[i]) + "=" + std::to_string((*values)[i]);
    return line + "\n";
}

// Tenths of the intensity scale, as the unit counts them: 45 is 4.5.
std::string Tenths(int tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string HistoryLines(const protocol::HistoryReport& report)
{
    std::string lines = "max: " + Tenths(report.maxIntensity) + "\n";
    for (std::size_t i = 0; i < report.entries.size(); ++i) {
        const protocol::HistoryEntry& entry = report.entries[i];
        // Entries are numbered from 1 in the report's order.
        lines += "history " + std::to_string(i + 1) + ": ";
        // An intensity above 79 prints as "-" alone, with no relays.
        if (entry.intensity > 79) {
            lines += "-\n";
            continue;
        }
        std::string relays;
        // Bit 0 is relay A, bit 1 is B and bit 2 is C: relays 5 gives "AC", and 0 prints as "-".
        for (int bit = 0; bit < 3; ++bit)
            if (entry.relays & (1 << bit))
                relays += "ABC"[bit];
        lines += Tenths(entry.intensity) + " " + (relays.empty() ? "-" : relays) + "\n";
    }
    return lines;
}

}  // namespace

std::vector<std::pair<std::size_t, const operations::WorkRecord*>> PickRecords(
    const std::vector<operations::WorkRecord>& records, const LogFilter& filter)
{
    std::vector<std::pair<std::size_t, const operations::WorkRecord*>> picked;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const operations::WorkRecord& record = records[i];
        // The date filter is compared with the start of the record's time text, so it picks every
        // record whose time begins with it.
        if (!filter.date.empty() && record.time.substr(0, filter.date.size()) != filter.date)
            continue;
        if (!filter.port.empty() && record.port.name != filter.port)
            continue;
        // The number is the record's index plus one, taken before any filtering, so it is the same
        // number ShowWorkLog accepts as an argument.
        picked.emplace_back(i + 1, &record);
    }
    return picked;
}

std::string LogLine(std::size_t number, const operations::WorkRecord& record)
{
    // A failed record shows only the first line of its message, so the listing keeps one line per
    // record.
    const std::string outcome = record.ok ? "成功" : "失敗: " + FirstLine(record.message);
    return std::to_string(number) + "  " + record.time + "  " + record.port.name + "  " + OperationWords(record) +
           "  " + outcome + "\n";
}

std::string RecordText(std::size_t number, const operations::WorkRecord& record)
{
    std::string text = "number: " + std::to_string(number) + "\n";
    text += "time: " + record.time + "\n";
    text += "program: " + record.program + " " + record.version + "\n";
    text += "port: " + PortWords(record.port) + "\n";
    text += "operation: " + record.operation + "\n";
    if (!record.relay.empty())
        text += "relay: " + record.relay + "\nstate: " + record.state + "\n";
    text += std::string("ok: ") + (record.ok ? "true" : "false") + "\n";
    if (record.exitStatus)
        text += "exit: " + std::to_string(*record.exitStatus) + "\n";
    // A message of several lines keeps them, each indented under the first.
    std::string message = record.message;
    // Two spaces go in after each line feed, and the next search starts at the first inserted
    // space, past the line feed just handled: "a\nb" becomes "a\n  b".
    for (std::size_t at = message.find('\n'); at != std::string::npos; at = message.find('\n', at + 1))
        message.insert(at + 1, "  ");
    text += "message: " + message + "\n";
    if (record.values)
        text += ValuesLine("values", record.values);
    if (record.history)
        text += HistoryLines(*record.history);
    // The before values print only alongside the sent ones, as "before: null" when the record
    // holds none.
    if (record.sent) {
        text += ValuesLine("sent", record.sent);
        text += ValuesLine("before", record.before);
    }
    if (record.verified)
        text += std::string("verified: ") + (*record.verified ? "true" : "false") + "\n";
    return text;
}

int ShowWorkLog(const CliOptions& options, std::ostream& out, ConsoleBoxes& boxes)
{
    const operations::WorkRecords read = operations::ReadWorkRecords();
    // A record that cannot be read fails the command before anything is put on out.
    if (read.outcome.error != 0) {
        boxes.Fail("作業記録 " + read.outcome.path + " を読み込めません: " + read.outcome.text, kExitLocalFile);
        return kExitLocalFile;
    }
    // Only the first argument is read; when it is given, the date and port filters are not
    // applied.
    if (!options.args.empty()) {
        const std::string& wanted = options.args[0];
        std::size_t number = 0;
        // Parsing into an unsigned number rejects signs, letters and trailing text, and 0 or a
        // number past the count is refused too: with 3 records, "4" or "2x" gives kExitRefused.
        const auto [end, error] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
        if (error != std::errc() || end != wanted.data() + wanted.size() || number == 0 ||
            number > read.records.size()) {
            boxes.Fail(
                "番号 " + wanted + " の記録はありません (記録は " + std::to_string(read.records.size()) + " 件です)",
                kExitRefused);
            return kExitRefused;
        }
        const operations::WorkRecord& record = read.records[number - 1];
        // With --json, the record's own line is written with a line feed; otherwise its text a
        // field a line.
        out << (options.json ? operations::RecordLineOf(record) + "\n" : RecordText(number, record));
        return kExitDone;
    }
    const auto picked = PickRecords(read.records, {options.date, options.port});
    for (const auto& [number, record] : picked)
        out << (options.json ? operations::RecordLineOf(*record) + "\n" : LogLine(number, *record));
    // The notice tells an empty record apart from filters that matched nothing, and is left out
    // under --quiet; either way the status is kExitDone.
    if (picked.empty() && !options.quiet)
        boxes.Say(read.records.empty() ? "作業記録はまだありません" : "条件に合う記録はありません");
    return kExitDone;
}

}  // namespace quivo::cli
