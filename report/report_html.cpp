// The commissioning report as one self-contained HTML page.
#include "report/report_html.h"

#include <string_view>

#include "platform/system_text/utf8_text.h"
#include "protocol/history_faults.h"
#include "report/intensity_class.h"
#include "report/job_tests.h"
#include "report/setting_words.h"
#include "settings/settings_check.h"

namespace quivo::report {
namespace {

// Printed on A4 with the browser's own header and footer left to the user; colours kept in
// print, where browsers drop backgrounds by default.
constexpr const char* kStyle = R"(
@page { size: A4; margin: 14mm 14mm 16mm; }
* { box-sizing: border-box; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font-family: "Noto Sans CJK JP", "IPAPGothic", "Yu Gothic UI", "Yu Gothic", "Meiryo", sans-serif; font-size: 9.5pt;
       line-height: 1.45; color: #000; margin: 0 auto; max-width: 182mm; }
@media screen { body { margin: 12mm auto; } }
h1 { font-size: 17pt; text-align: center; letter-spacing: 0.4em; margin: 0 0 3mm; }
h2 { font-size: 11pt; border-left: 4px solid #333; padding-left: 2mm; margin: 4mm 0 1.5mm; }
section { break-inside: avoid; }
table { width: 100%; border-collapse: collapse; }
th, td { border: 0.6pt solid #555; padding: 0.8mm 2mm; text-align: left; vertical-align: top; }
th { background: #eee; font-weight: bold; white-space: nowrap; }
.facts th { width: 26mm; }
.note { white-space: pre-wrap; min-height: 10mm; }
.unused { color: #555; }
.unshowable { color: #a00; }
.values { font-family: "DejaVu Sans Mono", Consolas, monospace; font-size: 7.5pt; color: #444; }
.failed, .unconfirmed { color: #a00; font-weight: bold; }
.tests td:nth-child(-n+3) { white-space: nowrap; }
.signature td { height: 11mm; }
.signature th { width: 30mm; }
)";

const char* kRelayNames[][2] = {{"A", "A警報リレー"}, {"B", "B警報リレー"}, {"C", "C解除リレー"}, {"buzzer", "ブザー"}};

std::string Cell(std::string_view text, std::string_view tag = "td", std::string_view cssClass = {})
{
    const std::string open =
        cssClass.empty() ? std::string(tag) : std::string(tag) + " class=\"" + std::string(cssClass) + "\"";
    return "<" + open + ">" + platform::MarkupEscaped(text) + "</" + std::string(tag) + ">";
}

std::string Row(std::string_view heading, std::string_view text, std::string_view cssClass = {})
{
    return "<tr>" + Cell(heading, "th") + Cell(text, "td", cssClass) + "</tr>\n";
}

std::string OrUnknown(const std::string& text)
{
    return text.empty() ? "不明" : text;
}

// "2026-12-15T19:44:29+09:00" as "2026-12-15 19:44:29 (+09:00)".
std::string ShownTime(const std::string& time)
{
    if (time.size() != 25 || time[10] != 'T')
        return time;
    return time.substr(0, 10) + " " + time.substr(11, 8) + " (" + time.substr(19) + ")";
}

std::string AdapterText(const operations::RecordedPort& port)
{
    std::string text = port.description;
    if (!port.vendorId.empty() || !port.productId.empty())
        text += (text.empty() ? "" : " ") + std::string("(USB ") + port.vendorId + ":" + port.productId + ")";
    if (!port.serialNumber.empty())
        text += (text.empty() ? "" : " ") + std::string("シリアル番号 ") + port.serialNumber;
    return OrUnknown(text);
}

std::string FactsSection(const ReportInput& input)
{
    return "<section><table class=\"facts\">\n" + Row("現場", input.typed.site) + Row("設置場所", input.typed.place) +
           Row("担当者", input.typed.technician) + Row("作成日時", ShownTime(input.made)) +
           Row("使用ツール", "Quivo " + input.version) + Row("ポート", input.port.name) +
           Row("アダプター", AdapterText(input.port)) + Row("備考", input.typed.note, "note") + "</table></section>\n";
}

// An unused group still names a value the dialog could not show.
std::string GroupCell(const GroupWords& group)
{
    std::string cell =
        group.used ? "<td>" + platform::MarkupEscaped(group.words) : "<td><span class=\"unused\">使用しない</span>";
    for (const std::string& line : group.unshowable)
        cell += "<div class=\"unshowable\">" + platform::MarkupEscaped(line) + "</div>";
    if (group.used)
        cell += "<div class=\"values\">" + platform::MarkupEscaped(group.unitValues) + "</div>";
    return cell + "</td>";
}

std::string SettingsSection(const ReportInput& input)
{
    std::string html = "<section><h2>設定内容</h2><table>\n";
    for (const GroupWords& group : SettingsInWords(input.unit.values)) {
        html += "<tr>" + Cell(group.group, "th") + GroupCell(group) + "</tr>\n";
    }
    const std::optional<settings::RuleBreak> broken = settings::FirstBrokenRule(input.unit.values);
    html += !broken ? Row("設定の確認", "書き込み前の確認で、すべての条件を満たしています")
                    : Row("設定の確認", "書き込み前の確認で警告があります: " + broken->warning, "failed");
    return html + "</table></section>\n";
}

std::string ClassCell(const std::string& intensity)
{
    return Cell(IntensityClassOf(intensity).value_or("—"));
}

// Rows hold the entries in order, the first row entry 1. A relay set missing from the reply
// or one the dialog cannot name is marked.
std::string RelaysCell(const UnitRead& unit, std::size_t rowIndex)
{
    const std::vector<std::string>& row = unit.history[rowIndex];
    const std::string relays = row.size() > 2 && !row[2].empty() ? row[2] : "なし";
    for (const protocol::HistoryFault& fault : unit.historyFaults) {
        if (static_cast<std::size_t>(fault.number) != rowIndex + 1)
            continue;
        if (fault.kind == protocol::HistoryFaultKind::RelaysMissing)
            return Cell("不明", "td", "unshowable");
        if (fault.kind == protocol::HistoryFaultKind::RelaysUnknown)
            return Cell(relays, "td", "unshowable");
    }
    return Cell(relays);
}

// A maximum the dialog shows falsely (25.5 for the unit's -1) or that the unit never sent is
// marked and not rated; so is a reply that held fewer than the nine entries.
std::string HistorySection(const UnitRead& unit)
{
    const bool maximumShown = protocol::MaximumIsShown(unit.historyFaults);
    const std::string maximumCell = maximumShown ? Cell(unit.maximum) : Cell(unit.maximum, "td", "unshowable");
    const std::string classCell = maximumShown ? ClassCell(unit.maximum) : Cell("—");
    std::string html = "<section><h2>計測最大震度と履歴</h2><table>\n<tr>" + Cell("計測最大震度", "th") + maximumCell +
                       Cell("震度階級", "th") + classCell + "</tr>\n</table>\n";
    if (!unit.history.empty()) {
        html += "<table>\n<tr>" + Cell("番号", "th") + Cell("最大震度", "th") + Cell("震度階級", "th") +
                Cell("動作したリレー", "th") + "</tr>\n";
        for (std::size_t k = 0; k < unit.history.size(); ++k) {
            const std::vector<std::string>& row = unit.history[k];
            html += "<tr>" + Cell(row.at(0)) + Cell(row.at(1)) + ClassCell(row.at(1)) + RelaysCell(unit, k) + "</tr>\n";
        }
        html += "</table>\n";
    } else if (protocol::HistoryIsWhole(unit.historyFaults)) {
        html += "<p>履歴はありません</p>\n";
    }
    for (const protocol::HistoryFault& fault : unit.historyFaults)
        html +=
            "<p class=\"unshowable\">装置の " + platform::MarkupEscaped(protocol::HistoryFaultLine(fault)) + "</p>\n";
    return html + "</section>\n";
}

std::string RelayName(const std::string& relay)
{
    for (const auto& names : kRelayNames)
        if (relay == names[0])
            return names[1];
    return relay;
}

struct TestResult {
    std::string text;
    std::string_view cssClass;
};

// What test k of the job came to. A completion notice is no result: the command line's tells
// how to switch the output off. A failure is told by its message's first line, which says
// what failed; the lines after it advise what to do next.
TestResult ResultOf(const std::vector<operations::WorkRecord>& tests, std::size_t k)
{
    const operations::WorkRecord& test = tests[k];
    if (!test.ok)
        return {"失敗: " + OrUnknown(test.message.substr(0, test.message.find('\n'))), "failed"};
    if (test.state == "on" && !SwitchedOffLater(tests, k))
        return {"OFFを確認していません", "unconfirmed"};
    return {"正常", ""};
}

std::string TestRow(const std::vector<operations::WorkRecord>& tests, std::size_t k)
{
    const operations::WorkRecord& test = tests[k];
    const std::string state = test.state == "on" ? "実行 (ON)" : test.state == "off" ? "停止 (OFF)" : test.state;
    const TestResult result = ResultOf(tests, k);
    return "<tr>" + Cell(ShownTime(test.time)) + Cell(RelayName(test.relay)) + Cell(state) +
           Cell(result.text, "td", result.cssClass) + "</tr>\n";
}

std::string TestsSection(const ReportInput& input)
{
    std::string html = "<section><h2>動作試験</h2>\n<p>" + platform::MarkupEscaped(ShownTime(input.testsSince)) +
                       " 以降にこのポートで行った試験</p>\n";
    if (!input.recordFault.empty())
        return html + "<p class=\"failed\">" + platform::MarkupEscaped(input.recordFault) + "</p></section>\n";
    if (input.tests.empty())
        return html + "<p>記録された試験はありません</p></section>\n";
    html += "<table class=\"tests\">\n<tr>" + Cell("日時", "th") + Cell("対象", "th") + Cell("操作", "th") +
            Cell("結果", "th") + "</tr>\n";
    for (std::size_t k = 0; k < input.tests.size(); ++k)
        html += TestRow(input.tests, k);
    return html + "</table></section>\n";
}

std::string SignatureSection()
{
    std::string html = "<section><h2>確認</h2><table class=\"signature\">\n<tr><th></th>" + Cell("氏名", "th") +
                       Cell("署名", "th") + Cell("日付", "th") + "</tr>\n";
    for (const char* role : {"作業者", "立会者"})
        html += "<tr>" + Cell(role, "th") + "<td></td><td></td><td></td></tr>\n";
    return html + "</table></section>\n";
}

}  // namespace

std::string CommissioningReportHtml(const ReportInput& input)
{
    return "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
           "<title>設定報告書 " +
           platform::MarkupEscaped(input.typed.site) + "</title>\n<style>" + kStyle +
           "</style>\n</head>\n<body>\n<h1>設定報告書</h1>\n" + FactsSection(input) + SettingsSection(input) +
           HistorySection(input.unit) + TestsSection(input) + SignatureSection() + "</body>\n</html>\n";
}

}  // namespace quivo::report
