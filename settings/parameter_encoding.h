// How a parameter's value stands for the settings of its controls on the panel, both ways.
// The panel binding and the meanings both decode through here, so a value reads in words
// exactly as it would select the controls.
#pragma once

#include <array>
#include <cstdint>

namespace quivo::settings {

/// The ways a value is written; each names the controls it sets.
enum class Encoding {
    Intensity,      // tenths: 10..79 selects "1.0".."7.9" in an intensity list
    Continuation,   // seconds × 10 in a list of "1".."9"
    RelaySetTime,   // seconds × 128 in the spin, plus the millisecond list's code
    BuzzerSetTime,  // seconds × 128 in the spin
    OptionCode,     // 0 with the use box clear, otherwise 1 + the condition list's position
    CReleaseCode,   // 0 with the use box clear, otherwise 1 + on-condition + 2 × off-condition
    UseFlag,        // 1 with the use box ticked, 0 without
};

/// Set times count 1/128 s.
inline constexpr std::int32_t kTicksPerSecond = 128;

/// Sub-second codes of the millisecond settings 0, 100, ..., 900: milliseconds × 128 / 1000, rounded.
inline constexpr std::array<std::int32_t, 10> MillisecondCodes = {0, 13, 26, 38, 51, 64, 77, 90, 102, 115};

/// What a value sets on its controls. A position no list has leaves that list without a
/// selection; positions are 64-bit because 79 − value or value − 1 leave the 32-bit range
/// for values near its ends.
struct ControlSettings {
    bool used = false;             // the use box's tick
    std::int64_t position = 0;     // in the value's list (a set time's millisecond list, C's on-condition)
    std::int64_t offPosition = 0;  // in C's off-condition list
    std::int32_t seconds = 0;      // the set-time spin's position
};

/// What the controls hold, as the panel gives it: -1 for a list without a selection.
struct ControlReading {
    bool used = false;
    int position = 0;
    int offPosition = 0;
    std::int32_t seconds = 0;
};

// Intensity lists run from "7.9" at position 0 down to "1.0" at position 69.
inline constexpr std::int32_t kTopIntensity = 79;

// A millisecond list without a selection is written with the first remainder that selects
// nothing when read back (124 to 127 have no list position): the file keeps saying that
// nobody chose the milliseconds, and the value never reads as a set time of zero.
inline constexpr std::int32_t kUnchosenMillisecondCode = 124;

/// The control settings `value` gives under `encoding`.
constexpr ControlSettings Decode(Encoding encoding, std::int32_t value)
{
    const std::int64_t code = std::int64_t{value} - 1;
    switch (encoding) {
    case Encoding::Intensity:
        return {.position = kTopIntensity - std::int64_t{value}};
    case Encoding::Continuation:
        return {.position = value / 10 - 1};
    case Encoding::RelaySetTime:
        return {.position = (value % kTicksPerSecond + 6) / 13, .seconds = value / kTicksPerSecond};
    case Encoding::BuzzerSetTime:
        return {.seconds = value / kTicksPerSecond};
    case Encoding::OptionCode:
        return {.used = value != 0, .position = value == 0 ? 0 : code};
    case Encoding::CReleaseCode:
        // The lowest bit of value − 1 is the on-condition.
        return {.used = value != 0, .position = value == 0 ? 0 : code & 1, .offPosition = value == 0 ? 0 : code / 2};
    case Encoding::UseFlag:
        return {.used = value != 0};
    }
    return {};
}

/// The value controls holding `reading` give under `encoding`. A list without a selection
/// enters the arithmetic as position -1, except a millisecond list (kUnchosenMillisecondCode).
constexpr std::int32_t Encode(Encoding encoding, const ControlReading& reading)
{
    switch (encoding) {
    case Encoding::Intensity:
        return kTopIntensity - reading.position;
    case Encoding::Continuation:
        return reading.position * 10 + 10;
    case Encoding::RelaySetTime: {
        const bool known = reading.position >= 0 && reading.position < static_cast<int>(MillisecondCodes.size());
        return reading.seconds * kTicksPerSecond +
               (known ? MillisecondCodes[static_cast<std::size_t>(reading.position)] : kUnchosenMillisecondCode);
    }
    case Encoding::BuzzerSetTime:
        return reading.seconds * kTicksPerSecond;
    case Encoding::OptionCode:
        return reading.used ? reading.position + 1 : 0;
    case Encoding::CReleaseCode:
        return reading.used ? 1 + reading.position + 2 * reading.offPosition : 0;
    case Encoding::UseFlag:
        return reading.used ? 1 : 0;
    }
    return 0;
}

}  // namespace quivo::settings
