// How GoogleTest shows a SerialPortInfo in a failure message.
#pragma once

#include <ostream>

#include "platform/ports/ports.h"

namespace quivo::platform {

inline void PrintTo(const SerialPortInfo& info, std::ostream* out)
{
    *out << "{" << info.path << " | " << info.driver << " | " << info.vendorId << ":" << info.productId << " | "
         << info.manufacturer << " | " << info.product << " | " << info.serialNumber << "}";
}

}  // namespace quivo::platform
