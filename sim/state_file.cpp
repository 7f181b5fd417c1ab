// Loading and atomic saving of the stored-parameter file.
#include "sim/state_file.h"

#include <charconv>
#include <fstream>
#include <string_view>

#include "platform/process/file_replace.h"
#include "sim/utf8_path.h"

namespace quivo::sim {
namespace {

bool ApplyLine(std::string_view line, settings::SettingsValues& values)
{
    // Dropping a trailing CR lets a file saved with CRLF line ends load the same as one with LF.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const auto comma = line.find(',');
    if (comma == std::string_view::npos)
        return false;
    const auto index = settings::ParameterIndex(line.substr(0, comma));
    if (!index)
        return false;
    // Everything after the first comma must be the value. "12x" or an empty text fails, and so
    // does a value outside the int32 range, so the slot keeps its old value.
    const auto text = line.substr(comma + 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return false;
    values[*index] = value;
    return true;
}

std::string FormatLines(const settings::SettingsValues& values)
{
    std::string text;
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        text += settings::kSettingsKeys[i];
        text += ',';
        // std::to_string writes negatives with a minus sign, which from_chars in ApplyLine reads
        // back.
        text += std::to_string(values[i]);
        text += '\n';
    }
    return text;
}

}  // namespace

bool LoadStoredParameters(const std::string& path, settings::SettingsValues& values)
{
    std::ifstream file(PathFromUtf8(path), std::ios::binary);
    if (!file)
        return false;
    std::string line;
    // A bad line is skipped without stopping the read, and when a key appears twice the later line
    // wins.
    while (std::getline(file, line))
        ApplyLine(line, values);
    return true;
}

bool SaveStoredParameters(const std::string& path, const settings::SettingsValues& values)
{
    return platform::ReplaceFileContent(path, FormatLines(values), platform::FileLinks::Follow).result ==
           platform::ReplaceResult::Written;
}

}  // namespace quivo::sim
