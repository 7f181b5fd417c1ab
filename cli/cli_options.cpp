// The command line of quivo-cli, parsed by CLI11 from the command table.
#include "cli/cli_options.h"

#include <algorithm>
#include <map>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/command_help.h"
#include "cli/command_table.h"
#include "quivo_version.h"

namespace quivo::cli {
namespace {

// An option given on the command line as CLI11 holds it, with the row that declared it.
struct GivenOption {
    const OptionRow* row;
    CLI::Option* option;
};

// The whole command line as CLI11 sees it: the common options on the tool, each command a
// subcommand with its own options and arguments. An option the command does not know falls
// through to the tool; one nobody knows, and what stands before the command, is left over
// for the messages of this file to name.
class CommandLine {
public:
    explicit CommandLine(CliOptions& options) : options_(options)
    {
        app_.set_help_flag();  // -h is a common option of the table, answered in Japanese
        app_.allow_extras();
        app_.fallthrough();
        app_.require_subcommand(0, 1);
        // As the tool always took them: the last of an option given twice counts.
        app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app_.formatter(std::make_shared<CommandHelp>());
        for (const CommonOption& common : CommonOptions())
            Add(app_, common.row, common_);
        for (const CommandRow& command : Commands()) {
            CLI::App* sub = app_.add_subcommand(command.name, command.summary);
            sub->preparse_callback([this](std::size_t) { leftBeforeCommand_ = app_.remaining().size(); });
            if (command.maxArgs > 0) {
                // Never more than the command takes: the rest is left over, and counted.
                sub->add_option("ARGS", options_.args)
                    ->expected(static_cast<int>(command.maxArgs))
                    ->allow_extra_args(false);
            }
            std::vector<GivenOption>& own = own_[command.name];
            for (const OptionRow& row : command.options)
                Add(*sub, row, own);
        }
    }

    /// Parses `argv`; empty, or what is wrong with it.
    std::string Parse(const std::vector<std::string>& argv)
    {
        try {
            app_.parse(std::vector<std::string>(argv.rbegin(), argv.rend()));
        } catch (const CLI::ParseError&) {
            // CLI11 fails only when an option that takes a value ends the line.
            return argv.back() + " には値が必要です";
        }
        if (const std::string fault = LeftOverFault(); !fault.empty())
            return fault;
        if (const std::string fault = FlagsFault(); !fault.empty())
            return fault;
        const std::vector<CLI::App*> chosen = app_.get_subcommands();
        if (!chosen.empty())
            options_.command = chosen.front()->get_name();
        if (options_.help || options_.version)
            return {};
        if (chosen.empty()) {
            const std::vector<std::string> left = app_.remaining();
            const auto word = std::find_if(left.begin(), left.end(), [](const std::string& w) { return !IsOption(w); });
            return word == left.end() ? "コマンドがありません" : "不明なコマンドです: " + *word;
        }
        const CommandRow& command = *FindCommand(options_.command);
        for (const std::string& fault :
             {LeftOverWordsFault(command), ArgumentCountFault(command), OwnOptionsFault(command), CommonOptionsFault()})
            if (!fault.empty())
                return fault;
        return {};
    }

    /// The help of `command`, or the tool's when it is none of the commands.
    std::string Help(const std::string& command) const
    {
        for (const CLI::App* sub : app_.get_subcommands({}))
            if (sub->get_name() == command)
                return sub->help();
        return app_.help();
    }

private:
    // Each option is bound to its field of CliOptions; a flag only counts, so that a value
    // given to it ("--json=x") is named instead of converted.
    void Add(CLI::App& app, const OptionRow& row, std::vector<GivenOption>& given)
    {
        const std::string help = row.help;
        CLI::Option* option = nullptr;
        if (row.text != nullptr)
            option = app.add_option(row.names, options_.*row.text, help);
        else if (row.list != nullptr)
            option = app.add_option(row.names, options_.*row.list, help)
                         ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                         ->allow_extra_args(false);
        else
            option = app.add_flag(row.names, help);
        given.push_back({&row, option});
    }

    static bool IsOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

    // The row of any command, or of the common options, that has the option `word` names.
    static const OptionRow* Known(const std::string& word)
    {
        const std::string name = word.starts_with("--") ? word.substr(0, word.find('=')) : word.substr(0, 2);
        const auto named = [&name](const OptionRow& row) {
            return ("," + std::string(row.names) + ",").find("," + name + ",") != std::string::npos;
        };
        for (const CommonOption& common : CommonOptions())
            if (named(common.row))
                return &common.row;
        for (const CommandRow& command : Commands())
            for (const OptionRow& row : command.options)
                if (named(row))
                    return &row;
        return nullptr;
    }

    std::string LeftOverFault() const
    {
        for (const std::string& word : app_.remaining())
            if (word != "--" && IsOption(word) && Known(word) == nullptr)
                return "不明なオプションです: " + word;
        return {};
    }

    std::string FlagsFault()
    {
        std::vector<GivenOption> all = common_;
        for (const auto& [name, own] : own_)
            all.insert(all.end(), own.begin(), own.end());
        for (const GivenOption& given : all) {
            if (given.row->flag == nullptr)
                continue;
            const std::vector<std::string>& results = given.option->results();
            if (std::any_of(results.begin(), results.end(), [](const std::string& r) { return r != "true"; }))
                return LongName(*given.row) + " には値を付けられません";
            options_.*given.row->flag = options_.*given.row->flag || given.option->count() > 0;
        }
        return {};
    }

    // What CLI11 left over, in the order given: before the command's name a word that is no
    // option (the first such word is the command's name, as the tool always took it) or an
    // option of the command's own; anywhere an option of another command. Then a common
    // option the command refuses.
    std::string LeftOverWordsFault(const CommandRow& command) const
    {
        const std::vector<std::string> left = app_.remaining();
        const std::string name = command.name;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const bool beforeCommand = i < leftBeforeCommand_;
            if (left[i] == "--" || (!IsOption(left[i]) && !beforeCommand))
                continue;
            if (!IsOption(left[i]))
                return "不明なコマンドです: " + left[i];
            const std::string option = LongName(*Known(left[i]));
            const bool own = std::any_of(command.options.begin(), command.options.end(),
                                         [&](const OptionRow& row) { return LongName(row) == option; });
            return option + (own && beforeCommand ? " は " + name + " の後に指定してください"
                                                  : " は " + name + " には使えません");
        }
        for (std::size_t i = 0; i < CommonOptions().size(); ++i) {
            const CommonOption& common = CommonOptions()[i];
            if (common.refusedElsewhere && !Applies(common, command) && common_[i].option->count() > 0)
                return LongName(common.row) + " は " + name + " には使えません";
        }
        return {};
    }

    std::string ArgumentCountFault(const CommandRow& command) const
    {
        const std::vector<std::string> left = app_.remaining();
        const auto extra = std::count_if(left.begin(), left.end(), [](const std::string& w) { return !IsOption(w); });
        const std::size_t count = options_.args.size() + static_cast<std::size_t>(extra);
        if (count >= command.minArgs && count <= command.maxArgs)
            return {};
        const std::string counts =
            std::to_string(command.minArgs) +
            (command.maxArgs == command.minArgs ? "" : " 個か " + std::to_string(command.maxArgs));
        return std::string(command.name) + " の引数は " + counts + " 個です (使い方: quivo-cli " + Synopsis(command) +
               ")";
    }

    // The rules of the options in `given`, a row of options in its order: two that exclude each other, one
    // the command needs, a value of the wrong form.
    std::string GivenOptionsFault(const std::vector<GivenOption>& given, const char* command) const
    {
        for (std::size_t i = 0; i < given.size(); ++i) {
            const OptionRow& row = *given[i].row;
            const bool present = given[i].option->count() > 0;
            for (std::size_t j = i + 1; present && j < given.size() && given[j - 1].row->excludesNext; ++j)
                if (given[j].option->count() > 0)
                    return LongName(row) + " と " + LongName(*given[j].row) + " は同時に使えません";
            if (row.required != nullptr && !present)
                return std::string(command) + " には " + UsageName(row) + " " + row.value + " で" + row.required +
                       "を指定してください";
            if (row.check != nullptr && present)
                if (const std::string fault = row.check(LongName(row), options_.*row.text); !fault.empty())
                    return fault;
        }
        return {};
    }

    std::string OwnOptionsFault(const CommandRow& command) const
    {
        return GivenOptionsFault(own_.at(command.name), command.name);
    }

    std::string CommonOptionsFault() const { return GivenOptionsFault(common_, ""); }

    CliOptions& options_;
    CLI::App app_{"", "quivo-cli"};
    std::vector<GivenOption> common_;                      // in the order of CommonOptions()
    std::map<std::string, std::vector<GivenOption>> own_;  // each command's, in the order of its row
    std::size_t leftBeforeCommand_ = 0;
};

}  // namespace

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& argv, std::string& error)
{
    CliOptions options;
    error = CommandLine(options).Parse(argv);
    if (!error.empty())
        return std::nullopt;
    return options;
}

std::string CliVersion()
{
    return std::string("quivo-cli ") + kQuivoVersion;
}

std::string CliHelp(const std::string& command)
{
    CliOptions options;
    return CommandLine(options).Help(command);
}

}  // namespace quivo::cli
