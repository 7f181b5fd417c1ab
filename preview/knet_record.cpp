// One component file of a K-NET or KiK-net strong-motion record.
#include "preview/knet_record.h"

#include <numeric>
#include <optional>

#include "preview/record_header.h"
#include "preview/record_text.h"

namespace quivo::preview {
namespace {

// The header is always exactly this many lines; counts are read from line index 17 on, whatever
// the header holds.
constexpr std::size_t kHeaderLines = 17;
// Every count line but the last must hold exactly this many counts.
constexpr std::size_t kCountsPerLine = 8;
// The label stands in the first 18 columns, the value after it.
constexpr std::size_t kLabelWidth = 18;

// What ReadHeader needs beyond the component's own fields; both must be set by the end of the
// header.
struct Header {
    double rate = 0;              // 0 until read
    // Empty until a valid Scale Factor line is read; an invalid one refuses the file at once.
    std::optional<double> scale;  // gal per count
};

// "3920(gal)/6182761" as 3920 / 6182761.
std::optional<double> ScaleOf(std::string_view text)
{
    // For "3920(gal)/6182761" the marker sits at index 4. gal reads "3920" and counts reads the
    // text after the marker's six characters, giving about 0.000634 gal per count. A missing
    // marker, an unreadable side, or a side of 0 or less gives nothing.
    const std::size_t unit = text.find("(gal)/");
    double gal = 0;
    double counts = 0;
    if (unit == std::string_view::npos || ReadNumber(text.substr(0, unit), gal) != NumberReading::Number ||
        ReadNumber(text.substr(unit + 6), counts) != NumberReading::Number || gal <= 0 || counts <= 0)
        return std::nullopt;
    return gal / counts;
}

bool ReadHeaderLine(std::string_view line, std::size_t index, KnetComponent& component, Header& header,
                    RecordFault& fault)
{
    // The value is the trimmed text after column 18; a line no longer than the label gives an
    // empty value.
    const std::string_view value = Trimmed(line.size() > kLabelWidth ? line.substr(kLabelWidth) : std::string_view());
    if (StartsWithWord(line, "Station Code")) {
        // Copied as it stands, with no encoding conversion.
        component.station = std::string(value);
    } else if (StartsWithWord(line, "Record Time")) {
        return ReadStartTime("Record Time", value, index, component.start, fault);
    } else if (StartsWithWord(line, "Sampling Freq(Hz)")) {
        return ReadRate("Sampling Freq(Hz)", value, index, header.rate, fault);
    } else if (StartsWithWord(line, "Scale Factor")) {
        header.scale = ScaleOf(value);
        if (!header.scale)
            return FailAtLine(fault, index, "Scale Factor が「A(gal)/B」ではありません: " + std::string(value));
    }
    return true;
}

bool ReadHeader(const std::vector<std::string_view>& lines, KnetComponent& component, Header& header,
                RecordFault& fault)
{
    // At least one line must follow the header. The fault's index is lines.size(), the first line
    // that is missing.
    if (lines.size() <= kHeaderLines)
        return FailAtLine(fault, lines.size(), "見出しの17行の後にカウント値の行がありません");
    // Only the 17 header lines are read, so a label outside them is never seen.
    for (std::size_t i = 0; i < kHeaderLines; ++i)
        if (!ReadHeaderLine(lines[i], i, component, header, fault))
            return false;
    // A missing rate or scale is reported at the last header line, index 16.
    if (header.rate == 0)
        return FailAtLine(fault, kHeaderLines - 1, "見出しに Sampling Freq(Hz) の行がありません");
    if (!header.scale)
        return FailAtLine(fault, kHeaderLines - 1, "見出しに Scale Factor の行がありません");
    return true;
}

// The counts of one line, separated by spaces.
bool ReadCounts(std::string_view line, std::size_t index, bool last, std::vector<double>& counts, RecordFault& fault)
{
    // `read` counts the fields on this line. A run of spaces or tabs acts as one separator, since
    // the rest is trimmed each time.
    std::size_t read = 0;
    for (std::string_view rest = Trimmed(line); !rest.empty(); ++read) {
        const std::size_t end = rest.find_first_of(" \t");
        const std::string_view field = rest.substr(0, end);
        double count = 0;
        const NumberReading reading = ReadNumber(field, count);
        if (reading == NumberReading::NotFinite)
            return FailAtLine(fault, index,
                              "カウント値が有限の数ではありません (NaN または無限大): " + std::string(field));
        if (reading == NumberReading::NotANumber)
            return FailAtLine(fault, index, "カウント値が数ではありません: " + std::string(field));
        counts.push_back(count);
        rest = end == std::string_view::npos ? std::string_view() : Trimmed(rest.substr(end));
    }
    // For example, 100 samples make twelve lines of eight and a last line of four. An empty line,
    // a short line before the last, or more than eight counts refuses the file. The bad line's
    // counts are already appended when this fails.
    if (read > kCountsPerLine || read == 0 || (!last && read != kCountsPerLine))
        return FailAtLine(
            fault, index,
            "カウント値が8個の行ではありません (" + std::to_string(read) + " 個。8個に満たないのは最後の行だけです)");
    return true;
}

}  // namespace

bool LooksLikeKnetText(std::string_view bytes)
{
    return StartsWithWord(bytes, "Origin Time");
}

// Order: blank tail dropped, form checked, header read, counts read line by line, then mean
// removed and scale applied.
bool ParseKnetComponent(std::string_view bytes, KnetComponent& component, RecordFault& fault)
{
    std::vector<std::string_view> lines = RecordLines(bytes);
    while (!lines.empty() && Trimmed(lines.back()).empty())
        lines.pop_back();
    Header header;
    if (!LooksLikeKnetText(bytes)) {
        fault = {{}, 1, "K-NET の記録ではありません (1行目が「Origin Time」ではありません)"};
        return false;
    }
    if (!ReadHeader(lines, component, header, fault))
        return false;
    component.rate = header.rate;
    const std::size_t longest = LongestRecordSamples(component.rate);
    std::vector<double>& counts = component.accelerations;
    counts.clear();
    // The reservation allows one line past `longest`, because the length is checked only after a
    // whole line is read.
    counts.reserve(std::min((lines.size() - kHeaderLines) * kCountsPerLine, longest + kCountsPerLine));
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
        if (!ReadCounts(lines[i], i, i + 1 == lines.size(), counts, fault))
            return false;
        // A line that takes the count past `longest` refuses the file, so a successful parse keeps
        // at most `longest` counts.
        if (counts.size() > longest)
            return FailAtLine(fault, i, "記録が2時間を超えます");
    }
    // counts is never empty here. ReadHeader demands a line after the header, blank trailing lines
    // were dropped, and ReadCounts refuses a line with no count, so the divisor is never zero.
    const double mean = std::accumulate(counts.begin(), counts.end(), 0.0) / static_cast<double>(counts.size());
    for (double& value : counts)
        value = (value - mean) * *header.scale;
    return true;
}

}  // namespace quivo::preview
