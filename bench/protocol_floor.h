// The shortest time the protocol allows for a full read and a full write.
#pragma once

#include <chrono>
#include <cstddef>

#include "settings/parameter_table.h"

namespace quivo::bench {

/// The pauses the protocol and the operations prescribe: 17 × (5 + 200) ms + 200 ms.
inline constexpr std::chrono::milliseconds kReadPauses{settings::kParameterCount * (5 + 200) + 200};
/// 17 × (100 + 5) ms + 100 ms.
inline constexpr std::chrono::milliseconds kWritePauses{settings::kParameterCount * (100 + 5) + 100};

/// The time `bytes` take on the line at 115200 baud, ten bits to a byte (8N1).
constexpr std::chrono::microseconds WireTime(std::size_t bytes)
{
    return std::chrono::microseconds{static_cast<long long>(bytes) * 10 * 1'000'000 / 115200};
}

}  // namespace quivo::bench
