// Which port a command talks to when none is named on the command line, and a command on it.
#include "cli/port_choice.h"

#include "cli/exit_codes.h"
#include "cli/system_words.h"

namespace quivo::cli {

PortChoice ChoosePort(const std::string& given, const char* fromEnvironment, const std::vector<std::string>& present)
{
    if (!given.empty())
        return {given, {}, 0};
    if (fromEnvironment != nullptr && *fromEnvironment != '\0')
        return {fromEnvironment, {}, 0};
    if (present.size() == 1)
        return {present.front(), {}, 0};
    if (present.empty())
        return {{},
                std::string("シリアルポートが見つかりません。") + PortOptionWords() +
                    " か環境変数 QUIVO_PORT で指定してください",
                kExitPort};
    std::string list;
    for (const std::string& port : present)
        list += (list.empty() ? "" : ", ") + port;
    // Guessing among several could send settings to the wrong unit.
    return {
        {}, "シリアルポートが複数あります (" + list + ")。" + PortOptionWords() + " で選んでください", kExitRefused};
}

std::string CommandOnPort(const std::string& command, const std::string& port)
{
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-:\\";
    if (!port.empty() && port.find_first_not_of(kPlain) == std::string::npos)
        return "quivo-cli " + command + " -p " + port;
    std::string quoted;
    for (char c : port)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return "quivo-cli " + command + " -p '" + quoted + "'";
}

}  // namespace quivo::cli
