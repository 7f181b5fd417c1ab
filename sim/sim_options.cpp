// Parsing of quivo-sim's flags, fault kinds and reply escapes.
#include "sim/sim_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace quivo::sim {
namespace {

// Without a delay, a late answer comes after the 200 ms pause plus the 1000 ms a reader waits.
constexpr std::chrono::milliseconds kDefaultLateDelay{1500};

constexpr std::array<std::pair<std::string_view, Fault>, 11> kFaultKinds{{
    {"none", Fault::None},
    {"calibrating", Fault::RefuseCalibrating},
    {"busy", Fault::RefuseBusy},
    {"alarm", Fault::RefuseAlarm},
    {"silent", Fault::Silent},
    {"late", Fault::Late},
    {"garbage", Fault::Garbage},
    {"flood", Fault::Flood},
    {"trailing", Fault::TrailingBytes},
    {"hangup", Fault::HangUp},
    {"ignore", Fault::Ignore},
}};

constexpr const char* kUsage =
    "usage: quivo-sim [OPTION]...\n"
    "Simulates a Tremolux unit on a pseudo-terminal. Prints the terminal's device path\n"
    "as the first line of standard output, then answers until SIGINT or SIGTERM.\n"
    "\n"
    "  --state FILE             keep the stored (SAVEd) parameters in FILE across runs\n"
    "                           (a regular file, or none yet)\n"
    "  --fault COMMAND=KIND[:MS]\n"
    "                           misbehave on COMMAND: ETX for the handshake byte, a command\n"
    "                           without its CR up to the value (\"ASI R\", \"ASI W\", \"HIST\"),\n"
    "                           or * for every command. KIND is one of calibrating, busy,\n"
    "                           alarm (refuse ETX with E1, E2, E3), silent, late, garbage,\n"
    "                           flood, trailing, hangup, ignore (answer a set command OK\n"
    "                           but keep the old value), none. MS is the delay of late\n"
    "                           (default 1500) and hangup (default 0). Repeatable.\n"
    "  --reply COMMAND=TEXT     answer COMMAND with exactly TEXT; \\r \\n \\t \\\\ and \\xHH\n"
    "                           are understood. Repeatable.\n"
    "  --record FILE            append every byte received to FILE (a regular file, or\n"
    "                           none yet) as it comes, for a program in another process\n"
    "                           to wait for a command; without it no byte is kept\n"
    "  --quake NAME|FILE        live through an earthquake of this course of the intensity\n"
    "                           (a built-in course: 短く強い揺れ, 長く続く弱めの揺れ,\n"
    "                           本震と余震; a strong-motion record: the agency's CSV file,\n"
    "                           or the common name of K-NET/KiK-net's .NS .EW .UD files,\n"
    "                           followed by its real-time intensity; or a file of\n"
    "                           \"seconds,intensity\" rows) under the stored parameters once\n"
    "                           started, and again on each SIGUSR1: the maximum and\n"
    "                           history change as the behaviour preview says\n"
    "  --stdin-lifetime         also end when standard input reaches end of file, so the\n"
    "                           simulator dies with the program that started it\n"
    "  -h, --help               show this text\n"
    "  --version                show the version\n"
    "\n"
    "Exit status: 0 when told to end, 1 when no terminal could be opened or the record\n"
    "cannot be written, 2 for a bad command line (an empty value, a file that is no\n"
    "regular file) or a course or record that cannot be read.\n";

std::optional<int> ParseHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> Unescape(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case 'r':
            bytes += '\r';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 't':
            bytes += '\t';
            break;
        case '\\':
            bytes += '\\';
            break;
        case 'x': {
            const auto high = i + 1 < text.size() ? ParseHexDigit(text[i + 1]) : std::nullopt;
            const auto low = i + 2 < text.size() ? ParseHexDigit(text[i + 2]) : std::nullopt;
            if (!high || !low)
                return std::nullopt;
            bytes += static_cast<char>(*high * 16 + *low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return bytes;
}

// "COMMAND=REST": the command must not be empty.
std::optional<std::pair<std::string, std::string_view>> SplitAssignment(std::string_view text)
{
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return std::nullopt;
    return std::pair{std::string(text.substr(0, equals)), text.substr(equals + 1)};
}

std::optional<FaultOption> ParseFault(std::string_view text, std::string& error)
{
    const auto assignment = SplitAssignment(text);
    if (!assignment) {
        error = "--fault wants COMMAND=KIND[:MS], got '" + std::string(text) + "'";
        return std::nullopt;
    }
    auto [command, kindText] = *assignment;
    std::string_view delayText;
    if (const auto colon = kindText.find(':'); colon != std::string_view::npos) {
        delayText = kindText.substr(colon + 1);
        kindText = kindText.substr(0, colon);
    }
    FaultOption option{command};
    const auto kind = std::find_if(kFaultKinds.begin(), kFaultKinds.end(),
                                   [&](const auto& entry) { return entry.first == kindText; });
    if (kind == kFaultKinds.end()) {
        error = "unknown fault kind '" + std::string(kindText) + "'";
        return std::nullopt;
    }
    option.fault = kind->second;
    if (option.fault == Fault::Late)
        option.delay = kDefaultLateDelay;
    if (delayText.empty())
        return option;
    if (option.fault != Fault::Late && option.fault != Fault::HangUp) {
        error = "a delay applies only to late and hangup, got '" + std::string(text) + "'";
        return std::nullopt;
    }
    unsigned milliseconds = 0;
    const auto [end, failure] = std::from_chars(delayText.data(), delayText.data() + delayText.size(), milliseconds);
    if (failure != std::errc{} || end != delayText.data() + delayText.size()) {
        error = "the delay must be whole milliseconds, got '" + std::string(delayText) + "'";
        return std::nullopt;
    }
    option.delay = std::chrono::milliseconds{milliseconds};
    return option;
}

std::optional<ReplyOption> ParseReply(std::string_view text, std::string& error)
{
    const auto assignment = SplitAssignment(text);
    auto bytes = assignment ? Unescape(assignment->second) : std::nullopt;
    if (!bytes) {
        error = "--reply wants COMMAND=TEXT with escapes \\r \\n \\t \\\\ \\xHH, got '" + std::string(text) + "'";
        return std::nullopt;
    }
    return ReplyOption{assignment->first, std::move(*bytes)};
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& arguments, std::string& error)
{
    SimOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        const bool takesValue =
            flag == "--state" || flag == "--record" || flag == "--fault" || flag == "--reply" || flag == "--quake";
        if (takesValue && i + 1 == arguments.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // An empty file or course would be taken for none, and the run would go on without it.
        if (takesValue && arguments[i + 1].empty()) {
            error = flag + " needs a value that is not empty";
            return std::nullopt;
        }
        if (flag == "--state") {
            options.statePath = arguments[++i];
        } else if (flag == "--record") {
            options.recordPath = arguments[++i];
        } else if (flag == "--quake") {
            options.quake = arguments[++i];
        } else if (flag == "--fault") {
            auto fault = ParseFault(arguments[++i], error);
            if (!fault)
                return std::nullopt;
            options.faults.push_back(std::move(*fault));
        } else if (flag == "--reply") {
            auto reply = ParseReply(arguments[++i], error);
            if (!reply)
                return std::nullopt;
            options.replies.push_back(std::move(*reply));
        } else if (flag == "--stdin-lifetime") {
            options.stdinLifetime = true;
        } else if (flag == "-h" || flag == "--help") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else {
            error = "unknown argument '" + flag + "'";
            return std::nullopt;
        }
    }
    return options;
}

const char* SimUsage()
{
    return kUsage;
}

}  // namespace quivo::sim
