// A work record in words for the user.
#include "operations/record_words.h"

#include <array>
#include <string_view>
#include <utility>

#include "operations/test_outputs.h"
#include "res/intensity_class.h"
#include "settings/parameter_meaning.h"

namespace quivo::operations {
namespace {

// The record's names of the operations besides the tests, with the dialog's words for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kOperationWords = {{
    {"read", "読み込み"},
    {"write", "書き込み"},
    {"pc-exit", "PCモード解除"},
    {"clear-max", "計測最大震度クリア"},
    {"delete-history", "履歴消去"},
    {"export", "エクスポート"},
    {"report", "報告書作成"},
    {"job-start", "作業開始"},
    {"job-end", "作業終了"},
}};

// "A警報リレー試験 ON"; the outputs switched off together: "A警報リレー・C解除リレー試験 OFF".
std::string TestWords(const WorkRecord& record)
{
    // Outputs are joined in table order (A, B, C, buzzer), not in the order the relay field lists
    // them: relay "C,A" gives "A警報リレー・C解除リレー".
    std::string outputs;
    for (const TestOutput& output : kTestOutputs)
        if (TestNamesOutput(record, output.recordName))
            outputs += (outputs.empty() ? "" : "・") + std::string(output.label);
    // A relay field that names no known output is shown as recorded, so the line still says what
    // was tested.
    if (outputs.empty())
        outputs = record.relay;
    // Only "on" and "off" are capitalised; any other state passes through unchanged.
    const std::string state = record.state == "on" ? "ON" : record.state == "off" ? "OFF" : record.state;
    return outputs + "試験 " + state;
}

std::string FirstLine(const std::string& text)
{
    // With no line end, find returns npos, and substr(0, npos) keeps the whole text.
    return text.substr(0, text.find('\n'));
}

// Tenths of the intensity scale, as the unit counts them: 45 is 4.5.
std::string Tenths(int tenths)
{
    // 45 gives 45 / 10 = 4 and 45 % 10 = 5, so "4.5"; 7 gives "0.7".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The intensity with its class when the class table knows it: "4.5 (震度5弱)".
std::string IntensityWords(int tenths)
{
    const std::string shown = Tenths(tenths);
    // The class table is looked up by the shown text, so its keys must be in this same "4.5" form.
    const std::optional<std::string> intensityClass = res::IntensityClassOf(shown);
    return intensityClass ? shown + " (震度" + *intensityClass + ")" : shown;
}

void AddSettings(std::vector<std::string>& lines, const std::string& heading,
                 const std::optional<settings::SettingsValues>& values)
{
    if (!values) {
        // Missing values still get their heading, marked 不明, so the reader sees which set the
        // record lacks; this happens for the settings before a write, which a record may hold as
        // null.
        lines.push_back(heading + ": 不明");
        return;
    }
    lines.push_back(heading + ":");
    for (const std::string& line : SettingsWords(*values))
        lines.push_back("  " + line);
}

void AddHistory(std::vector<std::string>& lines, const protocol::HistoryReport& report)
{
    lines.push_back("計測最大震度: " + IntensityWords(report.maxIntensity));
    for (std::size_t i = 0; i < report.entries.size(); ++i) {
        const protocol::HistoryEntry& entry = report.entries[i];
        std::string line = "履歴 " + std::to_string(i + 1) + ": ";
        // An intensity above 7.9 marks an entry the unit has not filled.
        if (entry.intensity > 79) {
            lines.push_back(line + "なし");
            continue;
        }
        std::string relays;
        // Bits 0, 1 and 2 of relays name A, B and C: relays 5 (binary 101) gives "A・C". Higher
        // bits are not looked at.
        for (int bit = 0; bit < 3; ++bit)
            if (entry.relays & (1 << bit))
                relays += std::string(relays.empty() ? "" : "・") + "ABC"[bit];
        lines.push_back(line + IntensityWords(entry.intensity) + " 動作 " + (relays.empty() ? "なし" : relays));
    }
}

}  // namespace

std::string RecordTimeWords(const WorkRecord& record)
{
    // "2026-12-15T19:44:29+09:00": the date, a 'T', the time of day, the offset.
    if (record.time.size() < 19 || record.time[10] != 'T')
        return record.time;
    // Drops the 'T' and the offset, so "YYYY-MM-DDTHH:MM:SS+HH:MM" becomes "YYYY-MM-DD HH:MM:SS".
    // The size check above keeps substr(11, 8) inside the text.
    return record.time.substr(0, 10) + " " + record.time.substr(11, 8);
}

std::string ResultWords(const WorkRecord& record)
{
    // Only the first line of a failing message goes into this short form; RecordDetailWords shows
    // every line.
    return record.ok ? "成功" : "失敗: " + FirstLine(record.message);
}

std::string PortWords(const RecordedPort& port)
{
    std::string known = port.description;
    // The vendor:product pair is shown when either side is known; an empty side stays blank beside
    // the colon.
    if (!port.vendorId.empty() || !port.productId.empty())
        known += (known.empty() ? "" : ", ") + port.vendorId + ":" + port.productId;
    if (!port.serialNumber.empty())
        known += (known.empty() ? "" : ", ") + std::string("シリアル番号 ") + port.serialNumber;
    // The known parts go in parentheses after the name, separated by commas.
    return known.empty() ? port.name : port.name + " (" + known + ")";
}

std::vector<std::string> RecordDetailWords(std::size_t number, const WorkRecord& record)
{
    // The result line carries no message here; the whole message follows below, one line per line.
    std::vector<std::string> lines = {
        "番号: " + std::to_string(number),
        "日時: " + record.time,
        "プログラム: " + record.program + " " + record.version,
        "ポート: " + (record.port.name.empty() ? std::string("なし") : PortWords(record.port)),
        "作業: " + OperationWords(record),
        std::string("結果: ") + (record.ok ? "成功" : "失敗"),
    };
    if (!record.message.empty()) {
        std::size_t start = 0;
        std::string heading = "メッセージ: ";
        // The first piece gets the heading, and later pieces are indented two spaces. The text
        // after the last line end is always added, so "a\nb" gives "メッセージ: a" and "  b", and a
        // message ending in a line end gives a last line of just the indent.
        for (std::size_t end = record.message.find('\n'); end != std::string::npos;
             end = record.message.find('\n', start)) {
            lines.push_back(heading + record.message.substr(start, end - start));
            heading = "  ";
            start = end + 1;
        }
        lines.push_back(heading + record.message.substr(start));
    }
    if (record.exitStatus)
        lines.push_back("終了コード: " + std::to_string(*record.exitStatus));
    lines.push_back("作業ID: " + (record.job.empty() ? std::string("なし") : record.job));
    if (!record.unit.empty())
        lines.push_back("装置の製造番号: " + record.unit);
    if (record.details)
        for (const JobDetailField& field : kJobDetailFields)
            if (!((*record.details).*field.member).empty())
                lines.push_back("作業の" + std::string(field.label) + ": " + (*record.details).*field.member);
    if (!record.file.empty())
        lines.push_back("ファイル: " + record.file);
    if (record.verified)
        lines.push_back(std::string("書き込み後の確認: ") + (*record.verified ? "一致" : "不一致"));
    if (record.values)
        AddSettings(lines, "読み込んだ設定", record.values);
    // The settings before a write are shown only beside the sent ones.
    if (record.sent) {
        AddSettings(lines, "書き込んだ設定", record.sent);
        AddSettings(lines, "書き込み前の設定", record.before);
    }
    if (record.exported)
        AddSettings(lines, "エクスポートした設定", record.exported);
    if (record.history)
        AddHistory(lines, *record.history);
    return lines;
}

std::string OperationWords(const WorkRecord& record)
{
    // Tests are handled first because their words come from the record's relay and state, not from
    // the table.
    if (record.operation == "test")
        return TestWords(record);
    for (const auto& [name, words] : kOperationWords)
        if (record.operation == name)
            return std::string(words);
    // An operation name not in the table is shown as the record gives it.
    return record.operation;
}

std::vector<std::string> SettingsWords(const settings::SettingsValues& values)
{
    std::vector<std::string> lines;
    // One line per parameter in index order; MeaningOf supplies both the label and the value as
    // shown.
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        const settings::ParameterMeaning meaning = settings::MeaningOf(i, values[i]);
        lines.push_back(meaning.label + ": " + meaning.shown);
    }
    return lines;
}

}  // namespace quivo::operations
