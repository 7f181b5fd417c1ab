// File names are UTF-8 inside the simulator; the system's own form is made here.
#pragma once

#include <filesystem>
#include <string>

namespace quivo::sim {

/// The path named by UTF-8 text: UTF-16 on Windows, the bytes unchanged on POSIX systems.
inline std::filesystem::path PathFromUtf8(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace quivo::sim
