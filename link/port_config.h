// What the caller chooses about a port before it is opened.
#pragma once

#include <cstdint>
#include <string>

#include "platform/serial/serial_device.h"

namespace quivo::link {

/// Every caller passes the port list's text, 115200, 8, 0, 0 and 0: 115200 baud, 8 data
/// bits, no parity, one stop bit, no parity check.
struct PortConfig {
    std::string portName;  // as the port list shows it
    std::uint32_t baudRate = 115200;
    std::uint8_t byteSize = 8;     // data bits per character
    std::uint8_t parity = 0;       // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint8_t stopBits = 0;     // 0 one, 1 one and a half, 2 two
    std::int32_t parityCheck = 0;  // only bit 0 counts: check received parity
};

/// The time-outs the link sets on every port it opens: a read of 100 bytes ends 100 ms
/// after the last byte, at the latest 300 ms after it began; a write may take 10 ms a byte
/// plus 1 s.
inline constexpr platform::PortTimeouts kPortTimeouts{
    .readInterval = 100,
    .readTotalMultiplier = 2,
    .readTotalConstant = 100,
    .writeTotalMultiplier = 10,
    .writeTotalConstant = 1000,
};

}  // namespace quivo::link
