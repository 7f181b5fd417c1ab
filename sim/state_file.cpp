// Loading and atomic saving of the stored-parameter file.
#include "state_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace quivo::sim {
namespace {

bool ApplyLine(std::string_view line, ParameterValues& values) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) return false;
    const auto index = ParameterIndex(line.substr(0, comma));
    if (!index) return false;
    const auto text = line.substr(comma + 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    values[*index] = value;
    return true;
}

std::string FormatLines(const ParameterValues& values) {
    std::string text;
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        text += kParameterKeys[i];
        text += ',';
        text += std::to_string(values[i]);
        text += '\n';
    }
    return text;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool LoadStoredParameters(const std::string& path, ParameterValues& values) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) ApplyLine(line, values);
    return true;
}

bool SaveStoredParameters(const std::string& path, const ParameterValues& values) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written = WriteAll(fd, FormatLines(values)) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace quivo::sim
