// The table of several records' previews.
#include "cli/record_table.h"

#include <algorithm>

#include "platform/system_text/utf8_text.h"

namespace quivo::cli {
namespace {

// A terminal's columns: one for an ASCII character, two for a Japanese one.
std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(platform::Utf8CharacterLength(text), 1);
        columns += length == 1 ? 1 : 2;
        text.remove_prefix(length);
    }
    return columns;
}

// When the lane first switches on, or why it never does.
std::string FirstOnCell(const preview::Timeline& timeline, preview::Lane lane)
{
    if (!timeline.Used(lane))
        return "使用しない";
    const std::vector<preview::Interval>& intervals = timeline.Of(lane);
    return intervals.empty() ? "ONにならない" : preview::TenthsText(intervals.front().on) + "秒";
}

}  // namespace

std::string RecordTable(const std::vector<RecordRow>& rows)
{
    std::vector<std::vector<std::string>> cells = {{"記録", "計測震度"}};
    for (preview::Lane lane : preview::kLanes)
        cells[0].emplace_back(preview::LaneLabel(lane));
    for (const RecordRow& row : rows) {
        const preview::RecordMeasurement& m = row.measurement;
        // The record's name is the user's, shown but never acting on the terminal.
        std::vector<std::string> line = {
            platform::PrintableText(m.course.name),
            preview::HundredthsText(m.intensity.hundredths) + " (震度" + m.intensityClass + ")"};
        for (preview::Lane lane : preview::kLanes)
            line.push_back(FirstOnCell(row.timeline, lane));
        cells.push_back(std::move(line));
    }
    std::vector<std::size_t> widths(cells[0].size(), 0);
    for (const auto& line : cells)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], Columns(line[c]));
    std::string table;
    for (const auto& line : cells) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c)
            text += line[c] + (c + 1 < line.size() ? std::string(widths[c] - Columns(line[c]) + 2, ' ') : "");
        table += text + "\n";
    }
    return table + "出力の欄は、最初にONになる時刻 (記録開始からの秒数) です。\n";
}

}  // namespace quivo::cli
