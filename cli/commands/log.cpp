// quivo-cli log: the user's work record, listed a record a line or one record whole, as
// text or as JSON lines.
#include <charconv>

#include "cli/exit_codes.h"
#include "cli/json_text.h"
#include "cli/run_command.h"
#include "platform/system_text/utf8_text.h"
#include "settings/parameter_table.h"

namespace quivo::cli {
namespace {

using platform::PrintableText;

// Which records a listing shows; empty fields pick all.
struct LogFilter {
    std::string date;  // "2026-12-15": the local date of the record's time
    std::string port;  // the port's name exactly as recorded
};

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// A message of several lines keeps them, each indented under the first; each line is shown
// as PrintableText shows it.
std::string IndentedLines(const std::string& text)
{
    std::string shown;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        shown += PrintableText(std::string_view(text).substr(start, end - start)) + "\n  ";
        start = end + 1;
    }
    return shown + PrintableText(std::string_view(text).substr(start));
}

std::string OperationWords(const operations::WorkRecord& record)
{
    if (record.relay.empty())
        return record.operation;
    return record.operation + " " + record.relay + " " + record.state;
}

std::string PortWords(const operations::RecordedPort& port)
{
    std::string known = port.description;
    if (!port.vendorId.empty() || !port.productId.empty())
        known += (known.empty() ? "" : ", ") + port.vendorId + ":" + port.productId;
    if (!port.serialNumber.empty())
        known += (known.empty() ? "" : ", ") + std::string("シリアル番号 ") + port.serialNumber;
    return PrintableText(known.empty() ? port.name : port.name + " (" + known + ")");
}

std::string ValuesLine(const std::string& name, const std::optional<settings::SettingsValues>& values)
{
    if (!values)
        return name + ": null\n";
    std::string line = name + ":";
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
        lines += "history " + std::to_string(i + 1) + ": ";
        if (entry.intensity > 79) {
            lines += "-\n";
            continue;
        }
        std::string relays;
        for (int bit = 0; bit < 3; ++bit)
            if (entry.relays & (1 << bit))
                relays += "ABC"[bit];
        lines += Tenths(entry.intensity) + " " + (relays.empty() ? "-" : relays) + "\n";
    }
    return lines;
}

bool PassesFilter(const operations::WorkRecord& record, const LogFilter& filter)
{
    return (filter.date.empty() || record.time.substr(0, filter.date.size()) == filter.date) &&
           (filter.port.empty() || record.port.name == filter.port);
}

std::string LogLine(std::size_t number, const operations::WorkRecord& record)
{
    // Every text of the line comes from the record file, which anyone may have written to.
    const std::string outcome = record.ok ? "成功" : "失敗: " + FirstLine(record.message);
    return std::to_string(number) + "  " + PrintableText(record.time) + "  " + PrintableText(record.port.name) + "  " +
           PrintableText(OperationWords(record)) + "  " + PrintableText(outcome) + "\n";
}

std::string RecordText(std::size_t number, const operations::WorkRecord& record)
{
    std::string text = "number: " + std::to_string(number) + "\n";
    text += "time: " + PrintableText(record.time) + "\n";
    text += "program: " + PrintableText(record.program + " " + record.version) + "\n";
    text += "port: " + PortWords(record.port) + "\n";
    text += "operation: " + PrintableText(record.operation) + "\n";
    if (!record.relay.empty())
        text += "relay: " + PrintableText(record.relay) + "\nstate: " + PrintableText(record.state) + "\n";
    text += std::string("ok: ") + (record.ok ? "true" : "false") + "\n";
    if (record.exitStatus)
        text += "exit: " + std::to_string(*record.exitStatus) + "\n";
    text += "message: " + IndentedLines(record.message) + "\n";
    if (record.values)
        text += ValuesLine("values", record.values);
    if (record.history)
        text += HistoryLines(*record.history);
    if (record.sent) {
        text += ValuesLine("sent", record.sent);
        text += ValuesLine("before", record.before);
    }
    if (record.verified)
        text += std::string("verified: ") + (*record.verified ? "true" : "false") + "\n";
    return text;
}

}  // namespace

// The records that pass --date and --port a line each, oldest first, or the record whose
// number is given, whole. A record's number is its place in the whole record, from 1 for the
// oldest, so that it stays the same under any filter. The reading goes out a record at a time
// as the record is read, so that a record of any size is listed in bounded memory;
// kExitLocalFile when the record cannot be read (what was read before has gone out),
// kExitRefused for a number that is no record's.
int RunLog(CommandRun& run)
{
    const CliOptions& options = run.options();
    std::ostream& out = run.stream();
    ConsoleBoxes& boxes = run.boxes();
    // 0 for a number that is none: no record has it.
    std::size_t wanted = 0;
    if (!options.args.empty()) {
        const std::string& text = options.args[0];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wanted);
        if (error != std::errc() || end != text.data() + text.size())
            wanted = 0;
    }
    const LogFilter filter{options.date, options.port};
    std::size_t count = 0;
    std::size_t shown = 0;
    const platform::RecordOutcome read = operations::ForEachWorkRecord([&](operations::WorkRecord&& record) {
        ++count;
        const bool show = options.args.empty() ? PassesFilter(record, filter) : count == wanted;
        if (!show)
            return;
        ++shown;
        if (options.json)
            out << WithControlsEscaped(operations::RecordLineOf(record)) << "\n";
        else
            out << (options.args.empty() ? LogLine(count, record) : RecordText(count, record));
    });
    out.flush();
    if (read.error != 0) {
        boxes.Fail("作業記録 " + read.path + " を読み込めません: " + read.text, kExitLocalFile);
        return kExitLocalFile;
    }
    if (!options.args.empty() && shown == 0) {
        boxes.Fail("番号 " + PrintableText(options.args[0]) + " の記録はありません (記録は " + std::to_string(count) +
                       " 件です)",
                   kExitRefused);
        return kExitRefused;
    }
    if (shown == 0 && !options.quiet)
        boxes.Say(count == 0 ? "作業記録はまだありません" : "条件に合う記録はありません");
    return kExitDone;
}

}  // namespace quivo::cli
