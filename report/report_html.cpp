// The commissioning report as one self-contained HTML page.
#include "report/report_html.h"

#include <algorithm>
#include <string_view>

#include "platform/system_text/utf8_text.h"
#include "protocol/history_faults.h"
#include "report/job_writes.h"
#include "report/output_tests.h"
#include "report/report_time.h"
#include "report/setting_words.h"
#include "res/intensity_class.h"
#include "settings/parameter_table.h"
#include "settings/settings_check.h"

namespace quivo::report {
namespace {

// A normal job fits one A4 page: small type, tight cells, the history laid across. Tables
// and the signature are never cut, a heading stays with what follows it, and the signature
// goes to the next page only with the history before it, never alone. Colours are kept in
// print, where browsers drop backgrounds by default; what a colour marks is also bold, for
// a printer without colour. The browser's own header and footer are left to the user.
// Lengths within the page are in px and %, which Qt's rich text (the Qt dialog's PDF) reads
// as browsers do; it reads no mm.
constexpr const char* kStyle = R"(
@page { size: A4; margin: 12mm 14mm; }
* { box-sizing: border-box; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font-family: "Noto Sans CJK JP", "IPAPGothic", "Yu Gothic UI", "Yu Gothic", "Meiryo", sans-serif; font-size: 9pt;
       line-height: 1.35; color: #000; margin: 0; max-width: 182mm; }
@media screen { body { margin: 12mm auto; } }
header { display: flex; justify-content: space-between; align-items: baseline; margin: 0 0 2mm; }
h1 { font-size: 16pt; letter-spacing: 0.4em; margin: 0; }
header p { margin: 0; }
h2 { font-size: 10pt; border-left: 4px solid #333; padding-left: 2mm; margin: 10px 0 4px; break-after: avoid; }
p { margin: 3px 0; }
table, .keep { break-inside: avoid; }
table { width: 100%; border-collapse: collapse; }
table + table { margin-top: 4px; }
th, td { border: 1px solid #555; padding: 2px 5px; text-align: left; vertical-align: top; }
th { background: #eee; font-weight: bold; white-space: nowrap; }
.facts th { width: 13%; }
.facts td { width: 37%; }
.note { white-space: pre-wrap; }
small, .values { font-size: 7pt; color: #444; }
.values { font-family: "DejaVu Sans Mono", Consolas, monospace; }
.unused { color: #555; }
.unshowable { color: #a00; }
.failed, .unconfirmed, .broken { color: #a00; font-weight: bold; }
.notdone { font-weight: bold; }
.changes td + td { width: 32%; }
.tests td:nth-child(2), .tests td:nth-child(3) { white-space: nowrap; }
.history td, .history th + th { text-align: center; }
.signature td { height: 10mm; }
.signature th:first-child { width: 13%; }
)";

// The width and spacing as attributes too: Qt's rich text, which prints the dialog's PDF,
// reads them where it reads no CSS; browsers let the style sheet win.
std::string TableOpen(std::string_view cssClass = {})
{
    // Callers in this file pass only fixed class names, which go in as written; with none, no
    // class attribute is written at all, so TableOpen() gives a bare `<table width="100%"
    // cellspacing="0" cellpadding="2">`.
    const std::string classAttribute = cssClass.empty() ? "" : " class=\"" + std::string(cssClass) + "\"";
    return "<table" + classAttribute + " width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n";
}

std::string Escaped(std::string_view text)
{
    // Every text taken from the job, the records or the unit passes through here before it enters
    // the page; tags, attributes and the style sheet built in this file do not.
    return platform::MarkupEscaped(text);
}

std::string Cell(std::string_view text, std::string_view tag = "td", std::string_view cssClass = {})
{
    // Only the text is escaped; the tag and the class are put in as given. For example, Cell("氏名",
    // "th") gives `<th>氏名</th>`, and Cell(x, "td", "failed") gives `<td class="failed">x</td>`.
    const std::string open =
        cssClass.empty() ? std::string(tag) : std::string(tag) + " class=\"" + std::string(cssClass) + "\"";
    return "<" + open + ">" + Escaped(text) + "</" + std::string(tag) + ">";
}

std::string Row(std::string_view heading, std::string_view text, std::string_view cssClass = {})
{
    // The class goes to the value cell only, never to the heading, which is how SettingsSection
    // marks just the result of the rule check.
    return "<tr>" + Cell(heading, "th") + Cell(text, "td", cssClass) + "</tr>\n";
}

std::string Paragraph(std::string_view text, std::string_view cssClass = {})
{
    // An empty class gives a bare `<p>`, so callers can pick the class with a condition and pass
    // "" when nothing is to be marked, as ChangesSection does for the write check.
    return cssClass.empty() ? "<p>" + Escaped(text) + "</p>\n"
                            : "<p class=\"" + std::string(cssClass) + "\">" + Escaped(text) + "</p>\n";
}

std::string OrUnknown(const std::string& text)
{
    // Used wherever a fact may be missing, so that a cell reads 不明 instead of standing blank.
    return text.empty() ? "不明" : text;
}

std::string AdapterText(const operations::RecordedPort& port)
{
    // Starts from the description. A space is added before each later part only when text already
    // stands before it.
    std::string text = port.description;
    // The USB part is added when either id is known. For example, description "D", vendor "V",
    // product "P" and serial "S" give "D (USB V:P) シリアル番号 S".
    if (!port.vendorId.empty() || !port.productId.empty())
        text += (text.empty() ? "" : " ") + std::string("(USB ") + port.vendorId + ":" + port.productId + ")";
    if (!port.serialNumber.empty())
        text += (text.empty() ? "" : " ") + std::string("シリアル番号 ") + port.serialNumber;
    // With no description, ids or serial, the cell reads 不明.
    return OrUnknown(text);
}

// "Quivo 1.0", and the build ("1.0+git.83bd5c0") in small print.
std::string ToolCell(const std::string& version)
{
    // find gives npos when there is no '+', and substr(0, npos) then keeps the whole string, so a
    // plain release such as "1.0" shows the same in both places.
    const std::string release = version.substr(0, version.find('+'));
    return "<td>" + Escaped("Quivo " + release) + " <small>ビルド " + Escaped(version) + "</small></td>";
}

std::string PairRow(std::string_view heading1, std::string_view text1, std::string_view heading2,
                    std::string_view text2)
{
    // Two heading/value pairs per row fill the four columns whose widths the "facts" style gives
    // as 13% and 37% each.
    return "<tr>" + Cell(heading1, "th") + Cell(text1) + Cell(heading2, "th") + Cell(text2) + "</tr>\n";
}

std::string Header(const ReportInput& input)
{
    // The job number paragraph is left out for a report made without a job.
    return "<header><h1>設定報告書</h1>" + (input.jobId.empty() ? "" : Paragraph("作業番号 " + input.jobId)) +
           "</header>\n";
}

std::string FactsSection(const ReportInput& input)
{
    const operations::ReportTexts& job = input.job;
    // The work period runs from when the job began to when the report was made. The note spans the
    // three remaining columns; its "note" class keeps the note's line breaks through pre-wrap.
    return TableOpen("facts") + PairRow("現場", job.site, "住所", job.address) +
           PairRow("設置場所", job.place, "装置の製造番号", job.serial) +
           PairRow("所有者", job.owner, "施工会社", job.contractor) +
           PairRow("担当者", job.technician, "作業日時", JapanesePeriod(input.since, input.made)) +
           PairRow("ポート", input.port.name, "アダプター", AdapterText(input.port)) + "<tr>" +
           Cell("使用ツール", "th") + ToolCell(input.version) + Cell("作成日時", "th") +
           Cell(JapaneseDateTime(input.made)) + "</tr>\n<tr>" + Cell("備考", "th") +
           "<td colspan=\"3\" class=\"note\">" + Escaped(job.note) + "</td></tr>\n</table>\n";
}

bool Concerns(const std::optional<settings::RuleBreak>& broken, std::size_t key)
{
    // False when no rule is broken. Otherwise the key is looked up among the keys the broken rule
    // names.
    return broken && std::find(broken->keys.begin(), broken->keys.end(), key) != broken->keys.end();
}

// "ASI=50", marked when the broken rule concerns it.
std::string KeyValue(std::size_t key, std::int32_t value, const std::optional<settings::RuleBreak>& broken)
{
    // `key` indexes kParameters, so it must be below the parameter count. The mark is bold as well
    // as coloured through the "broken" class, so it survives printing without colour.
    const std::string text = Escaped(std::string(settings::kParameters[key].key) + "=" + std::to_string(value));
    return Concerns(broken, key) ? "<b class=\"broken\">" + text + "</b>" : text;
}

std::string WriteCheckText(const std::optional<bool>& verified)
{
    // An empty value means the unit was not read back after the write; false means it was read
    // back and differed.
    if (!verified)
        return "行っていません";
    return *verified ? "書き込んだ値と一致しました" : "書き込んだ値と一致しませんでした";
}

std::string ChangesTable(const JobWrites& writes, const std::optional<settings::RuleBreak>& broken)
{
    // Both `before` and `after` must be set; ChangesSection calls this only then. The label,
    // before and after words come from ChangedSettings, and the key=value shown beside each label
    // is the written value.
    const std::vector<SettingChange> changes = ChangedSettings(*writes.before, *writes.after);
    // When nothing changed, the section says so instead of printing a header-only table.
    if (changes.empty())
        return Paragraph("書き込んだ値は、書き込み前の値と同じです");
    std::string html =
        TableOpen("changes") + "<tr>" + Cell("項目", "th") + Cell("変更前", "th") + Cell("変更後", "th") + "</tr>\n";
    for (const SettingChange& change : changes)
        html += "<tr><td>" + Escaped(change.label) + " <span class=\"values\">" +
                KeyValue(change.key, (*writes.after)[change.key], broken) + "</span></td>" + Cell(change.before) +
                Cell(change.after) + "</tr>\n";
    return html + "</table>\n";
}

// The unit's values read for the report that differ from what the job last wrote.
std::string ReadAgainText(const settings::SettingsValues& written, const settings::SettingsValues& read)
{
    std::string differing;
    // All parameters are compared by index. For example, if only two keys differ, the result lists
    // the two key names joined by ", ".
    for (std::size_t i = 0; i < settings::kParameterCount; ++i)
        if (written[i] != read[i])
            differing += (differing.empty() ? "" : ", ") + std::string(settings::kParameters[i].key);
    // Empty when the unit holds what was written, so the caller adds no line.
    return differing.empty() ? "" : "報告書のための読み込みで、装置の値が書き込んだ値と異なります: " + differing;
}

std::string ChangesSection(const ReportInput& input, const std::optional<settings::RuleBreak>& broken)
{
    std::string html = "<section>\n<h2>変更した設定</h2>\n";
    // Without a readable work record nothing about the job's writes is known, so the section shows
    // only why and ends. TestsSection does the same.
    if (!input.recordFault.empty())
        return html + Paragraph(input.recordFault, "failed") + "</section>\n";
    const JobWrites writes = WritesOf(input.records);
    // With writes but neither `after` nor `before` set, neither the table nor the paragraph below
    // is added; only the failed writes further on are listed.
    if (writes.count == 0)
        return html + Paragraph("この作業では設定を書き込んでいません") + "</section>\n";
    if (writes.after && writes.before)
        html += ChangesTable(writes, broken);
    else if (writes.after)
        html += Paragraph(
            "書き込み前の装置の値が記録されていないため、変更前と比べられません。書き込んだ値は"
            "「設定内容」のとおりです");
    if (writes.after) {
        // The paragraph is marked "failed" only when the read-back differed. An optional that
        // holds no value compares unequal to false, so a write that was not checked stays
        // unmarked.
        html += Paragraph("書き込み: " + JapaneseDateTime(writes.afterTime) +
                              "、書き込み後の確認: " + WriteCheckText(writes.verified),
                          writes.verified == false ? "failed" : "");
        // The last written values are compared with the report's own read, made later, so a change
        // made to the unit after the write shows here.
        if (const std::string differing = ReadAgainText(*writes.after, input.unit.values); !differing.empty())
            html += Paragraph(differing, "failed");
    }
    // Each write in `failedAfter` gets its own red line, with 不明 when it carries no message.
    for (const FailedWrite& failed : writes.failedAfter)
        html += Paragraph(JapaneseDateTime(failed.time) + " の書き込みは完了していません: " + OrUnknown(failed.message),
                          "failed");
    return html + "</section>\n";
}

// An unused group still names a value the dialog could not show.
std::string GroupCell(const GroupWords& group, const settings::SettingsValues& values,
                      const std::optional<settings::RuleBreak>& broken)
{
    // An unused group shows 使用しない in grey instead of its words.
    std::string cell = group.used ? "<td>" + Escaped(group.words) : "<td><span class=\"unused\">使用しない</span>";
    // Unshowable lines are added whether or not the group is used.
    for (const std::string& line : group.unshowable)
        cell += "<div class=\"unshowable\">" + Escaped(line) + "</div>";
    // Key=value pairs are listed only for a used group; any that the broken rule concerns are
    // marked within the list.
    if (group.used) {
        cell += "<div class=\"values\">";
        for (std::size_t k = 0; k < group.keys.size(); ++k)
            cell += (k == 0 ? "" : ", ") + KeyValue(group.keys[k], values[group.keys[k]], broken);
        cell += "</div>";
    }
    return cell + "</td>";
}

std::string SettingsSection(const UnitRead& unit, const std::optional<settings::RuleBreak>& broken)
{
    std::string html = "<section>\n<h2>設定内容 (報告書のために読み込んだ装置の値)</h2>\n" + TableOpen();
    for (const GroupWords& group : SettingsInWords(unit.values)) {
        // The group's heading is marked when any one of its keys belongs to the broken rule, so
        // the reader finds the rule's settings without scanning the small key list.
        const bool concerned =
            std::any_of(group.keys.begin(), group.keys.end(), [&](std::size_t key) { return Concerns(broken, key); });
        html += "<tr>" + Cell(group.group, "th", concerned ? "broken" : "") + GroupCell(group, unit.values, broken) +
                "</tr>\n";
    }
    // The rule check runs on the values read for the report; only the first broken rule found is
    // shown, with its warning.
    html += !broken ? Row("設定の確認", "書き込み前の確認で、すべての条件を満たしています")
                    : Row("設定の確認", "書き込み前の確認で警告があります: " + broken->warning, "failed");
    return html + "</table>\n</section>\n";
}

// cssClass views a string literal, so it stays valid after ResultOf returns.
struct ResultWords {
    std::string text;
    std::string_view cssClass;
};

ResultWords ResultOf(const OutputTest& test)
{
    // Failed leaves the switch and takes the return after it; so does any value the cases do not
    // name.
    switch (test.result) {
    case TestResult::NotDone:
        return {"未実施", "notdone"};
    case TestResult::Normal:
        return {"正常", ""};
    case TestResult::OffUnconfirmed:
        // The failure text is appended only when there is one, for example "OFFを確認していません (失敗: E)".
        return {test.failure.empty() ? "OFFを確認していません" : "OFFを確認していません (失敗: " + test.failure + ")",
                "unconfirmed"};
    case TestResult::Failed:
        break;
    }
    return {"失敗: " + OrUnknown(test.failure), "failed"};
}

std::string TimeCell(const std::string& time)
{
    // An empty time means that step was not done, shown as a dash. A time JapaneseDateTime cannot
    // read is shown as it was recorded.
    return Cell(time.empty() ? "—" : JapaneseDateTime(time));
}

std::string TestsSection(const ReportInput& input)
{
    std::string html = "<section>\n<h2>動作試験</h2>\n";
    if (!input.recordFault.empty())
        return html + Paragraph(input.recordFault, "failed") + "</section>\n";
    html += TableOpen("tests") + "<tr>" + Cell("対象", "th") + Cell("ON", "th") + Cell("OFF", "th") +
            Cell("結果", "th") + "</tr>\n";
    for (const OutputTest& test : OutputTestsOf(input.records)) {
        const ResultWords result = ResultOf(test);
        html += "<tr>" + Cell(operations::TestOutputOf(test.output).label, "th") + TimeCell(test.onTime) +
                TimeCell(test.offTime) + Cell(result.text, "td", result.cssClass) + "</tr>\n";
    }
    return html + "</table>\n</section>\n";
}

std::string ClassText(const std::string& intensity)
{
    // An intensity that IntensityClassOf does not rate gets a dash instead of a class.
    return res::IntensityClassOf(intensity).value_or("—");
}

// A relay set missing from the reply or one the dialog cannot name is marked.
std::string RelaysCell(const UnitRead& unit, std::size_t rowIndex)
{
    const std::vector<std::string>& row = unit.history[rowIndex];
    // The third field holds the relays. A row without it, or with it empty, shows なし.
    const std::string relays = row.size() > 2 && !row[2].empty() ? row[2] : "なし";
    // Faults number the rows from 1, hence rowIndex + 1. The first relay fault for this row
    // decides the cell; faults of other kinds for the row are passed over.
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

// The events laid across, one column each, so that nine take no more height than one.
std::string HistoryTable(const UnitRead& unit)
{
    std::string numbers = "<tr>" + Cell("番号", "th");
    std::string intensities = "<tr>" + Cell("最大震度", "th");
    std::string classes = "<tr>" + Cell("震度階級", "th");
    std::string relays = "<tr>" + Cell("動作したリレー", "th");
    // The four rows are built together, one column per event. Each row must hold at least two
    // fields; `at` throws std::out_of_range otherwise.
    for (std::size_t k = 0; k < unit.history.size(); ++k) {
        const std::vector<std::string>& row = unit.history[k];
        numbers += Cell(row.at(0), "th");
        intensities += Cell(row.at(1));
        classes += Cell(ClassText(row.at(1)));
        relays += RelaysCell(unit, k);
    }
    return TableOpen("history") + numbers + "</tr>\n" + intensities + "</tr>\n" + classes + "</tr>\n" + relays +
           "</tr>\n</table>\n";
}

// A maximum the dialog shows falsely (25.5 for the unit's -1) or that the unit never sent is
// marked and not rated; so is a reply that held fewer than the nine entries.
std::string HistorySection(const UnitRead& unit)
{
    // When the maximum is not shown correctly, it is still printed, in red, and its class becomes
    // a dash instead of being rated.
    const bool maximumShown = protocol::MaximumIsShown(unit.historyFaults);
    const std::string maximumCell = maximumShown ? Cell(unit.maximum) : Cell(unit.maximum, "td", "unshowable");
    const std::string classCell = maximumShown ? Cell(ClassText(unit.maximum)) : Cell("—");
    std::string html = "<section>\n<h2>計測最大震度と履歴</h2>\n" + TableOpen() + "<tr>" + Cell("計測最大震度", "th") +
                       maximumCell + Cell("震度階級", "th") + classCell + "</tr>\n</table>\n";
    // An empty history is called empty only when the faults say the reply was whole; otherwise
    // nothing is added here, and the fault lines below tell what is missing.
    if (!unit.history.empty())
        html += HistoryTable(unit);
    else if (protocol::HistoryIsWhole(unit.historyFaults))
        html += Paragraph("履歴はありません");
    // Every fault gets its own red line after the tables.
    for (const protocol::HistoryFault& fault : unit.historyFaults)
        html += Paragraph("装置の " + protocol::HistoryFaultLine(fault), "unshowable");
    return html + "</section>\n";
}

// Room to write in: two empty lines hold a cell open where the style sheet's height is not read.
constexpr const char* kSignatureCell = "<td>&nbsp;<br>&nbsp;</td>";

std::string SignatureTable()
{
    // The top-left cell stays empty, above the role headings.
    std::string html = TableOpen("signature") + "<tr><th></th>" + Cell("氏名", "th") + Cell("署名", "th") +
                       Cell("日付", "th") + "</tr>\n";
    // Two rows, one for each role, each with three blank cells to write the name, signature and
    // date by hand.
    for (const char* role : {"作業者", "所有者 (立会者)"})
        html += "<tr>" + Cell(role, "th") + kSignatureCell + kSignatureCell + kSignatureCell + "</tr>\n";
    return html + "</table>\n";
}

}  // namespace

std::string CommissioningReportHtml(const ReportInput& input)
{
    // The rule check is made once on the report's read and handed to both the changes and the
    // settings sections, so both mark the same keys.
    const std::optional<settings::RuleBreak> broken = settings::FirstBrokenRule(input.unit.values);
    // The history and the signature kept on one page: a page never holds the signature alone.
    return "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
           "<title>設定報告書 " +
           Escaped(input.job.site) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n" + Header(input) +
           FactsSection(input) + ChangesSection(input, broken) + SettingsSection(input.unit, broken) +
           TestsSection(input) + "<div class=\"keep\">\n" + HistorySection(input.unit) +
           "<section class=\"signature\">\n<h2>確認</h2>\n" + SignatureTable() + "</section>\n</div>\n" +
           "</body>\n</html>\n";
}

}  // namespace quivo::report
