// quivo-cli log: the user's work record, listed a record a line or one record whole in words,
// or as JSON lines as the record keeps them.
#include <charconv>

#include "cli/exit_codes.h"
#include "cli/json_text.h"
#include "cli/printable_lines.h"
#include "cli/run_command.h"
#include "operations/record_filter.h"
#include "operations/record_words.h"
#include "platform/system_text/utf8_text.h"
#include "protocol/history_rows.h"

namespace quivo::cli {
namespace {

using platform::PrintableText;

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// The values as the dialog shows them, a line each, indented under their label.
std::string ValuesLines(const std::string& label, const std::optional<settings::SettingsValues>& values)
{
    if (!values)
        return label + ": 不明\n";
    std::string lines = label + ":\n";
    for (const std::string& line : operations::SettingsWords(*values))
        lines += "  " + line + "\n";
    return lines;
}

// The maximum and the history as the dialog lists them.
std::string HistoryLines(const protocol::HistoryReport& report)
{
    const protocol::HistoryRows shown = protocol::RowsOfHistory(report);
    std::string lines = "計測最大震度: " + shown.maximum + "\n";
    for (const std::vector<std::string>& row : shown.rows)
        lines += "履歴 " + row[0] + ": " + row[1] + " " + (row[2].empty() ? "-" : row[2]) + "\n";
    return lines;
}

std::string DetailsLines(const operations::JobDetails& details)
{
    std::string lines = "作業の内容:\n";
    for (const operations::JobDetailField& field : operations::kJobDetailFields)
        lines += "  " + std::string(field.label) + ": " + PrintableLines(details.*field.member, "    ") + "\n";
    return lines;
}

std::string LogLine(std::size_t number, const operations::WorkRecord& record)
{
    // Every text of the line comes from the record file, which anyone may have written to.
    const std::string outcome = record.ok ? "成功" : "失敗: " + FirstLine(record.message);
    return std::to_string(number) + "  " + PrintableText(record.time) + "  " + PrintableText(record.port.name) + "  " +
           PrintableText(operations::OperationWords(record)) + "  " + PrintableText(outcome) + "\n";
}

std::string RecordText(std::size_t number, const operations::WorkRecord& record)
{
    std::string text = "番号: " + std::to_string(number) + "\n";
    text += "日時: " + PrintableText(record.time) + "\n";
    text += "プログラム: " + PrintableText(record.program + " " + record.version) + "\n";
    text += "ポート: " + PrintableText(operations::PortWords(record.port)) + "\n";
    if (!record.job.empty())
        text += "作業: " + PrintableText(record.job) + "\n装置の製造番号: " + PrintableText(record.unit) + "\n";
    text += "操作: " + PrintableText(operations::OperationWords(record)) + "\n";
    text += std::string("結果: ") + (record.ok ? "成功" : "失敗") + "\n";
    if (record.exitStatus)
        text += "終了ステータス: " + std::to_string(*record.exitStatus) + "\n";
    text += "メッセージ: " + PrintableLines(record.message, "  ") + "\n";
    if (record.details)
        text += DetailsLines(*record.details);
    if (record.values)
        text += ValuesLines("装置の設定", record.values);
    if (record.history)
        text += HistoryLines(*record.history);
    if (record.sent) {
        text += ValuesLines("書き込んだ設定", record.sent);
        text += ValuesLines("書き込み前の設定", record.before);
    }
    if (record.verified)
        text += std::string("書き込み後の確認: ") + (*record.verified ? "一致" : "不一致") + "\n";
    if (record.exported)
        text += ValuesLines("保存した設定", record.exported);
    if (!record.file.empty())
        text += "ファイル: " + PrintableText(record.file) + "\n";
    return text;
}

}  // namespace

// The records that pass --date, --port and --job a line each, oldest first, or the record whose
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
    const operations::RecordFilter filter{options.job, options.port, options.date};
    std::size_t count = 0;
    std::size_t shown = 0;
    const platform::RecordOutcome read = operations::ForEachWorkRecord([&](operations::WorkRecord&& record) {
        ++count;
        const bool show = options.args.empty() ? operations::RecordMatches(record, filter) : count == wanted;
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
