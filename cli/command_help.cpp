// The Japanese help of quivo-cli.
#include "cli/command_help.h"

#include <algorithm>
#include <vector>

#include "cli/system_words.h"

namespace quivo::cli {
namespace {

// The help's options start at this column, further when a name with its value needs it.
constexpr std::size_t kHelpColumn = 20;

// The names of an option, split at the commas CLI11 takes: "-o", "--output".
std::vector<std::string> Names(const OptionRow& option)
{
    // Splits at each comma, so "-o,--output" gives "-o" then "--output", a single name gives
    // itself, and an empty names string gives no names at all.
    std::vector<std::string> names;
    std::string_view rest = option.names;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        names.emplace_back(rest.substr(0, comma));
        // With no comma left, find gives npos, substr keeps the whole rest and the whole rest is
        // then dropped, which ends the loop; otherwise the comma is dropped along with the name
        // before it.
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return names;
}

std::string WithValue(const std::string& name, const OptionRow& option)
{
    // A flag row has a null value, so "--json" stays bare while "--output" becomes "--output
    // FILE".
    return option.value == nullptr ? name : name + " " + option.value;
}

// "  -o, --output FILE" or "      --json": the short name, where there is one, before the long one.
std::string Label(const OptionRow& option)
{
    // The last name without "--" wins, so "--yes,-y" gives "  -y, --yes"; with no short name, the
    // six spaces match the width of "  -o, " so that long names line up.
    std::string shortName;
    for (const std::string& name : Names(option))
        if (!name.starts_with("--"))
            shortName = name;
    return (shortName.empty() ? "      " : "  " + shortName + ", ") + WithValue(LongName(option), option);
}

std::string OptionLines(const std::vector<const OptionRow*>& options, std::size_t column)
{
    std::string lines;
    for (const OptionRow* option : options) {
        const std::string label = Label(*option);
        // The padding is unsigned, so column must exceed the label's size; HelpColumn over these
        // options, or over a list that holds them, makes it at least two more.
        lines += label + std::string(column - label.size(), ' ') + option->help + "\n";
    }
    return lines;
}

std::size_t HelpColumn(const std::vector<const OptionRow*>& options)
{
    // Example: "  -o, --output FILE" is 19 characters, so the column becomes 21; report's "  -o,
    // --output FILE.html" is 24 and pushes it to 26.
    std::size_t column = kHelpColumn;
    for (const OptionRow* option : options)
        column = std::max(column, Label(*option).size() + 2);
    return column;
}

// "[-o FILE]", "[--backup FILE | --no-backup]", or "-o FILE.html" for one the command needs.
std::string UsageOf(const std::vector<const OptionRow*>& options)
{
    // An option whose previous one has excludesNext continues that group with " | " instead of
    // opening a new one, and only an option without excludesNext closes it. For example, --backup
    // then --no-backup gives " [--backup FILE | --no-backup]". A required option opens with a
    // plain space, not "[", and adds no "]".
    std::string usage;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionRow& option = *options[i];
        const std::string shown = WithValue(UsageName(option), option);
        const bool opensGroup = i == 0 || !options[i - 1]->excludesNext;
        usage += opensGroup ? (option.required ? " " : " [") + shown : " | " + shown;
        if (!option.excludesNext && !option.required)
            usage += "]";
    }
    return usage;
}

// The common options that apply to `command` and that its usage line shows `where`.
std::vector<const OptionRow*> CommonUsage(const CommandRow& command, UsageShows where)
{
    std::vector<const OptionRow*> shown;
    // In the table, -p and --demo go on a command help's usage line after the synopsis, while
    // --yes goes inside the synopsis itself, so it also shows in the tool help's list of commands.
    for (const CommonOption& option : CommonOptions())
        if (Applies(option, command) && option.usage == where)
            shown.push_back(&option.row);
    return shown;
}

std::string ExitStatuses()
{
    return std::string(
               "終了ステータス:\n"
               "  0  完了\n"
               "  1  差分あり (diff、書き込み後の確認、--dry-run)\n"
               "  2  コマンドラインの誤り、ファイルの拒否、ダイアログの規則違反、確認なし、"
               "作業の拒否 (job start: 別の作業が開いている、job end: 作業が開いていない)\n"
               "  3  ポートを開けない、または選べない (ports: ポートが1つもない)\n"
               "  4  装置がPCモードを拒否した、またはPCモードにならない\n"
               "  5  通信エラー (装置がPCモードのままのことがあります: quivo-cli pc-exit)\n"
               "  6  ファイルまたは標準出力に書き込めない、作業記録または作業ファイルを読み書きできない\n"
               "  7  read、export: ダイアログでは表示できない値が装置にある "
               "(装置の値のまま出力し、標準エラーにキーを示します)\n") +
           StoppedStatusesLine();
}

std::string ToolHelp()
{
    std::string help =
        "使い方: quivo-cli COMMAND [ARGS] [OPTIONS]\n"
        "Tremolux 震度警報装置の設定と試験をコマンドラインで行います。\n\nコマンド:\n";
    for (const CommandRow& command : Commands())
        help += "  " + Synopsis(command) + "\n      " + command.summary + "\n";
    // The tool help lists every common option, whether or not it applies to a given command.
    std::vector<const OptionRow*> common;
    for (const CommonOption& option : CommonOptions())
        common.push_back(&option.row);
    return help + "\n共通のオプション:\n" + OptionLines(common, HelpColumn(common)) + "\n" + ExitStatuses() +
           "\nコマンドごとのヘルプ: quivo-cli COMMAND --help\n";
}

std::string HelpOf(const CommandRow& command)
{
    std::vector<const OptionRow*> own;
    for (const OptionRow& option : command.options)
        own.push_back(&option);
    std::vector<const OptionRow*> common;
    for (const CommonOption& option : CommonOptions())
        if (Applies(option, command))
            common.push_back(&option.row);
    std::vector<const OptionRow*> all = own;
    all.insert(all.end(), common.begin(), common.end());
    // One column for both blocks, so the command's own options and the common ones line up
    // together.
    const std::size_t column = HelpColumn(all);
    std::string help = "使い方: quivo-cli " + Synopsis(command) +
                       UsageOf(CommonUsage(command, UsageShows::CommandHelp)) + "\n" + command.summary + "\n\n";
    if (!own.empty())
        help += "オプション:\n" + OptionLines(own, column) + "\n";
    return help + "共通のオプション:\n" + OptionLines(common, column) + "\n" + ExitStatuses();
}

}  // namespace

std::string LongName(const OptionRow& option)
{
    // Needs at least one name, since front() on an empty vector is undefined.
    const std::vector<std::string> names = Names(option);
    const auto found =
        std::find_if(names.begin(), names.end(), [](const std::string& name) { return name.starts_with("--"); });
    return found == names.end() ? names.front() : *found;
}

std::string UsageName(const OptionRow& option)
{
    // Unlike LongName, this keeps the table's order, so "-o,--output" shows as "-o" and "--yes,-y"
    // as "--yes".
    return Names(option).front();
}

std::string Synopsis(const CommandRow& command)
{
    std::vector<const OptionRow*> options;
    for (const OptionRow& option : command.options)
        options.push_back(&option);
    const std::vector<const OptionRow*> common = CommonUsage(command, UsageShows::Synopsis);
    options.insert(options.end(), common.begin(), common.end());
    // arguments is dereferenced unchecked and must point to a string; an empty one adds nothing
    // before the options.
    return std::string(command.name) + (*command.arguments == '\0' ? "" : std::string(" ") + command.arguments) +
           UsageOf(options);
}

std::string CommandHelp::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const
{
    // Any app name that is not a command of the table gives the tool help.
    const CommandRow* command = FindCommand(app->get_name());
    return command == nullptr ? ToolHelp() : HelpOf(*command);
}

}  // namespace quivo::cli
