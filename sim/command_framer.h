// Splits the bytes a unit receives into commands: the lone ETX byte, or text ended by CR.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quivo::sim {

class CommandFramer {
public:
    /// Takes one received byte; gives a finished command when the byte completes one:
    /// "\x03" for ETX, otherwise the text before the CR. LF and empty lines give nothing.
    std::optional<std::string> Push(std::uint8_t byte);

private:
    std::string pending_;
};

}  // namespace quivo::sim
