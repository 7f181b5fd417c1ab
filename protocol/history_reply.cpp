// The decimal history reply.
#include "protocol/history_reply.h"

#include <cstdint>
#include <optional>

namespace quivo::protocol {
namespace {

// Above 79 (7.9) the display ends the history; a field the reply never supplied must not
// show up as an event.
constexpr std::uint8_t kEmptyIntensity = 0xFF;

class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    /// An optionally signed decimal number after optional white space. Digits accumulate
    /// modulo 2^32, which keeps the low 8 bits right for a number of any length.
    std::optional<std::uint8_t> Number()
    {
        while (pos_ < text_.size() && IsSpace(text_[pos_]))
            ++pos_;
        bool negative = false;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negative = text_[pos_] == '-';
            ++pos_;
        }
        std::uint32_t value = 0;
        bool anyDigit = false;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + static_cast<std::uint32_t>(text_[pos_] - '0');
            anyDigit = true;
            ++pos_;
        }
        if (!anyDigit)
            return std::nullopt;
        if (negative)
            value = 0u - value;
        return static_cast<std::uint8_t>(value & 0xFF);
    }

    bool Comma()
    {
        if (pos_ >= text_.size() || text_[pos_] != ',')
            return false;
        ++pos_;
        return true;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

int ReadNumbers(NumberReader& reader, HistoryReport& report)
{
    const auto maximum = reader.Number();
    if (!maximum)
        return 0;
    report.maxIntensity = *maximum;
    int read = 1;
    for (auto& entry : report.entries) {
        const auto intensity = reader.Number();
        if (!intensity)
            break;
        entry.intensity = *intensity;
        ++read;
        const auto relays = reader.Comma() ? reader.Number() : std::nullopt;
        if (!relays)
            break;
        entry.relays = *relays;
        ++read;
    }
    return read;
}

}  // namespace

int ParseHistoryReply(std::string_view reply, HistoryReport& report)
{
    report.maxIntensity = 0;
    report.entries.fill(HistoryEntry{kEmptyIntensity, 0});
    NumberReader reader(reply);
    report.numbersRead = ReadNumbers(reader, report);
    return report.numbersRead;
}

}  // namespace quivo::protocol
