// The Japan Meteorological Agency's CSV form of a strong-motion record.
#include "preview/jma_csv_record.h"

#include "platform/system_text/shift_jis_text.h"
#include "preview/record_header.h"
#include "preview/record_text.h"

namespace quivo::preview {
namespace {

// The agency's header has seven lines; a file whose first lines hold no " NS,EW,UD" is
// some other file (a settings file, a course file) and is refused before its rows are read.
constexpr std::size_t kLongestHeader = 20;

// State that ReadHeader gathers while it scans. The rate and the unit flag are checked when the
// columns line is met, and columnsLine tells ParseJmaCsvRecord that the acceleration rows start on
// the line after it.
struct Header {
    std::size_t columnsLine = 0;  // the 0-based index of " NS,EW,UD"
    double rate = 0;              // 0 until read
    bool unitRead = false;
};

// "SAMPLING RATE= 100Hz" as its key and value.
std::pair<std::string_view, std::string_view> KeyAndValue(std::string_view line)
{
    // Splits at the first '=' only, and trims both sides. A line with no '=' gives the whole
    // trimmed line as its key and an empty value.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {Trimmed(line), {}};
    return {Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

// A line whose key starts with none of the four words is skipped with true. The rate and
// start-time lines return their reader's result, so a malformed value stops the header at this
// line's index.
bool ReadHeaderLine(std::string_view line, std::size_t index, StrongMotionRecord& record, Header& header,
                    RecordFault& fault)
{
    const auto [key, value] = KeyAndValue(line);
    if (StartsWithWord(key, "SITE CODE")) {
        // Keeps only the value before its first comma, converted from Shift_JIS to UTF-8. When
        // there is no comma, find gives npos and substr takes the whole value.
        record.site = platform::Utf8FromShiftJis(Trimmed(value.substr(0, value.find(','))));
    } else if (StartsWithWord(key, "SAMPLING RATE")) {
        return ReadRate("SAMPLING RATE", value, index, header.rate, fault);
    } else if (StartsWithWord(key, "UNIT")) {
        // The value must begin with the word gal, as in "gal(cm/s/s)". Any other unit refuses the
        // file at this line instead of being read as gal.
        if (!StartsWithWord(value, "gal"))
            return FailAtLine(fault, index, "加速度の単位が gal ではありません: " + std::string(value));
        header.unitRead = true;
    } else if (StartsWithWord(key, "INITIAL TIME")) {
        return ReadStartTime("INITIAL TIME", value, index, record.start, fault);
    }
    return true;
}

bool ReadHeader(const std::vector<std::string_view>& lines, StrongMotionRecord& record, Header& header,
                RecordFault& fault)
{
    // Only the first kLongestHeader lines are searched. Each line is tested as the columns line
    // before it is read as a header line, so every key must come above the columns line.
    for (std::size_t i = 0; i < lines.size() && i < kLongestHeader; ++i) {
        if (Trimmed(lines[i]) == "NS,EW,UD") {
            header.columnsLine = i;
            // A rate still 0 means no SAMPLING RATE line above stored one; the fault is placed at
            // the columns line.
            if (header.rate == 0)
                return FailAtLine(fault, i, "見出しに SAMPLING RATE の行がありません");
            if (!header.unitRead)
                return FailAtLine(fault, i, "見出しに UNIT の行がありません");
            return true;
        }
        if (!ReadHeaderLine(lines[i], i, record, header, fault))
            return false;
    }
    fault = {{}, 0, "強震記録ではありません (気象庁の CSV 形式の「 NS,EW,UD」の行がありません)", true};
    return false;
}

// Tells a non-finite number apart from text that is no number, so that the message says which.
bool ReadAcceleration(std::string_view field, std::size_t index, double& value, RecordFault& fault)
{
    switch (ReadNumber(field, value)) {
    case NumberReading::Number:
        return true;
    case NumberReading::NotFinite:
        return FailAtLine(fault, index,
                          "加速度が有限の数ではありません (NaN または無限大): " + std::string(Trimmed(field)));
    case NumberReading::NotANumber:
        break;
    }
    return FailAtLine(fault, index, "加速度が数ではありません: " + std::string(Trimmed(field)));
}

// A row must hold exactly two commas. "1.2,-0.3,0.5" gives three fields, while "1.2,-0.3" or
// "1,2,3,4" is refused. Fields go to accelerations in column order. A bad field leaves the row's
// earlier components already appended, and the caller stops at that false.
bool ReadRow(std::string_view line, std::size_t index, StrongMotionRecord& record, RecordFault& fault)
{
    const std::size_t first = line.find(',');
    // With no first comma, `second` stays npos, so the test below refuses the row.
    const std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    if (second == std::string_view::npos || line.find(',', second + 1) != std::string_view::npos)
        return FailAtLine(fault, index, "NS、EW、UD の3つの加速度の行ではありません");
    const std::array<std::string_view, 3> fields = {line.substr(0, first), line.substr(first + 1, second - first - 1),
                                                    line.substr(second + 1)};
    for (std::size_t c = 0; c < fields.size(); ++c) {
        double value = 0;
        if (!ReadAcceleration(fields[c], index, value, fault))
            return false;
        record.accelerations[c].push_back(value);
    }
    return true;
}

}  // namespace

bool ParseJmaCsvRecord(std::string_view bytes, StrongMotionRecord& record, RecordFault& fault)
{
    std::vector<std::string_view> lines = RecordLines(bytes);
    // Trailing blank lines are dropped so that a final newline is not read as an empty, malformed
    // row.
    while (!lines.empty() && Trimmed(lines.back()).empty())
        lines.pop_back();
    Header header;
    if (!ReadHeader(lines, record, header, fault))
        return false;
    record.rate = header.rate;
    const std::size_t longest = LongestRecordSamples(record.rate);
    for (std::vector<double>& component : record.accelerations) {
        // Cleared so that a reused record holds only this file's samples. The reservation is
        // capped at `longest`, so a huge file never reserves more than can be kept.
        component.clear();
        component.reserve(std::min(lines.size() - header.columnsLine - 1, longest));
    }
    for (std::size_t i = header.columnsLine + 1; i < lines.size(); ++i) {
        // Tested before each row: a file with exactly `longest` rows passes, and one more row is
        // refused at that row's line.
        if (record.Samples() == longest)
            return FailAtLine(fault, i, "記録が2時間を超えます");
        if (!ReadRow(lines[i], i, record, fault))
            return false;
    }
    // A columns line with no rows after it is refused as a fault of the whole file.
    if (record.Samples() == 0) {
        fault = {{}, 0, "加速度の行がありません"};
        return false;
    }
    return true;
}

}  // namespace quivo::preview
