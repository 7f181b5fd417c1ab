// What a path names, looked up without opening it.
#include "sim/regular_file.h"

#include <filesystem>
#include <system_error>

#include "sim/utf8_path.h"

namespace quivo::sim {

std::string NotARegularFile(const std::string& path)
{
    std::error_code error;
    switch (std::filesystem::status(PathFromUtf8(path), error).type()) {
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::not_found:
        return {};
    case std::filesystem::file_type::fifo:
        return "a FIFO";
    case std::filesystem::file_type::directory:
        return "a directory";
    case std::filesystem::file_type::socket:
        return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        return "a device";
    default:
        return "no file that can be looked at (" + error.message() + ")";
    }
}

}  // namespace quivo::sim
