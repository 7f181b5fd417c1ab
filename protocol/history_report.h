// The unit's measured maximum intensity and its history of up to nine events.
#pragma once

#include <array>
#include <cstdint>

namespace quivo::protocol {

/// The numbers of a whole reply: the maximum, then an intensity and a relay set for each of
/// the nine entries.
inline constexpr int kHistoryReplyNumbers = 19;

struct HistoryEntry {
    std::uint8_t intensity = 0;  // tenths; above 79 marks an empty entry
    std::uint8_t relays = 0;     // bit 0 A alarm relay, bit 1 B alarm relay, bit 2 C release relay
};

struct HistoryReport {
    std::uint8_t maxIntensity = 0;  // tenths: 45 means 4.5
    std::array<HistoryEntry, 9> entries{};
    // How many of the reply's numbers were read; the fields after them hold no value of the
    // unit's (a maximum of 0, empty entries) and must not be taken for one.
    int numbersRead = kHistoryReplyNumbers;
};

}  // namespace quivo::protocol
