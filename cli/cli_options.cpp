// The command line of quivo-cli.
#include "cli/cli_options.h"

#include <algorithm>
#include <array>

#include "cli/report_command.h"
#include "cli/system_words.h"
#include "quivo_version.h"

namespace quivo::cli {
namespace {

struct CommandEntry {
    const char* name;
    std::size_t args;
    std::string synopsis;
    const char* summary;
    std::vector<std::string> options;  // the command's own options beyond the common ones
    std::size_t optionalArgs = 0;      // arguments that may follow the `args` required ones
};

const std::vector<CommandEntry>& Commands()
{
    static const std::vector<CommandEntry> commands = {
        {"ports",
         0,
         "ports [--json]",
         "シリアルポートの一覧を、システムが知る情報 (USB のベンダー・製品・シリアル番号) とともに表示します",
         {"--json"}},
        {"read",
         0,
         "read [-o FILE] [--json]",
         "装置の設定 (エクスポートと同じ形式)、計測最大震度、履歴を表示します。-o FILE "
         "は設定をファイルに書き、最大震度と履歴を表示します",
         {"--json", "--output"}},
        {"export", 1, "export FILE", "装置の設定を読み込み、設定ファイルに書き込みます (完成してから置き換えます)", {}},
        {"write",
         1,
         "write FILE [--backup FILE | --no-backup] [--no-verify] [--dry-run]",
         "設定ファイルを装置に書き込みます。書き込み前の設定をバックアップし、書き込み後に読み返して確かめます。--dry-"
         "run は差分を表示するだけで何も書き込みません",
         {"--backup", "--no-backup", "--no-verify", "--dry-run"}},
        {"check",
         1,
         "check FILE",
         "設定ファイルを検査します (17個のキー、値の範囲、ダイアログと同じ規則)。装置には何も送りません",
         {}},
        {"diff", 1, "diff FILE", "装置の設定を読み込み、ファイルと異なるキーを表示します", {}},
        {"clear-max", 0, "clear-max [--yes]", "計測最大震度をクリアします", {"--yes"}},
        {"delete-history", 0, "delete-history [--yes]", "履歴を消去します", {"--yes"}},
        {"test",
         2,
         "test a|b|c|buzzer on|off [--yes]",
         "A警報リレー、B警報リレー、C解除リレー、ブザーの動作試験を実行 (on) または停止 (off) します",
         {"--yes"}},
        {"pc-exit", 0, "pc-exit [--yes]", "装置のPCモードを解除します", {"--yes"}},
        {"report",
         0,
         "report -o FILE.html [--site TEXT] [--place TEXT] [--technician TEXT] [--note TEXT] [--since TIME]",
         "装置を読み込み、設定報告書 (HTML) を書き込みます: 設定内容、計測最大震度と履歴、このポートで --since "
         "以降 (省略時はこのポートの最後の読み込みか書き込みより後、それもなければ今日の0時以降) "
         "に行った動作試験、署名欄",
         {"--output", "--site", "--place", "--technician", "--note", "--since"}},
        {"preview",
         1,
         "preview FILE.csv [--course NAME | --course-file F.csv | --record RECORD...] [-o OUT.svg] [--json]",
         "設定ファイルの設定で地震のときリレー、ブザー、記録がどう動くかを"
         "推定して表示します (動作図)。揺れ (震度の推移) は組み込みの \"短く強い揺れ\"、"
         "\"長く続く弱めの揺れ\"、\"本震と余震\" (省略時は最初のもの) か、"
         "時刻 (秒) と計測震度の2列の CSV ファイルか、強震記録 (気象庁の CSV "
         "ファイル、または K-NET・KiK-net の成分ファイルの共通の名前) のリアルタイム震度。"
         "--record を2つ以上指定すると、記録ごとの計測震度と各出力が最初に ON になる時刻の表を表示します。"
         "-o は動作図を SVG で書き込みます。装置には何も送りません",
         {"--course", "--course-file", "--record", "--output", "--json"}},
        {"intensity",
         1,
         "intensity FILE... [--json]",
         "強震記録の計測震度 (気象庁の方法)、震度階級、a、最大加速度、リアルタイム震度の最大、観測点、記録開始時刻、"
         "サンプリング周波数、データ数を表示します。記録は気象庁の CSV ファイル1つ、K-NET・KiK-net の成分ファイル3つ "
         "(.NS .EW .UD または .NS2 .EW2 .UD2)、またはその共通の名前。装置には何も送りません",
         {"--json"},
         2},
        {"log",
         0,
         std::string("log [NUMBER] [--date YYYY-MM-DD] [-p ") + PortPlaceholder() + "] [--json]",
         "作業記録 (装置への操作の記録) を古い順に1件1行 (番号、日時、ポート、操作、結果) で表示します。NUMBER "
         "はその番号の記録をすべての項目とともに表示します。--date と -p はその日、そのポートの記録だけを表示します",
         {"--json", "--date"},
         1},
    };
    return commands;
}

const CommandEntry* FindCommand(const std::string& name)
{
    for (const CommandEntry& command : Commands())
        if (name == command.name)
            return &command;
    return nullptr;
}

std::string CommonOptions()
{
    return std::string("  -p, --port ") + PortPlaceholder() +
           "   装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
           "      --demo        この実行のために模擬装置を起動して使います\n"
           "  -y, --yes         確認の問いに「はい」と答えます\n"
           "  -q, --quiet       完了などのお知らせを表示しません\n"
           "  -v, --verbose     送ったコマンドと装置の応答をすべて表示します\n"
           "  -h, --help        このヘルプ\n"
           "      --version     バージョン\n";
}

std::string ExitStatuses()
{
    return std::string(
               "終了ステータス:\n"
               "  0  完了\n"
               "  1  差分あり (diff、書き込み後の確認、--dry-run)\n"
               "  2  コマンドラインの誤り、ファイルの拒否、ダイアログの規則違反、確認なし\n"
               "  3  ポートを開けない、または選べない (ports: ポートが1つもない)\n"
               "  4  装置がPCモードを拒否した、またはPCモードにならない\n"
               "  5  通信エラー (装置がPCモードのままのことがあります: quivo-cli pc-exit)\n"
               "  6  ファイルまたは標準出力に書き込めない\n"
               "  7  read、export: ダイアログでは表示できない値が装置にある "
               "(装置の値のまま出力し、標準エラーにキーを示します)\n") +
           StoppedStatusesLine();
}

// Options that take a value, with their long names.
constexpr std::array<std::pair<const char*, const char*>, 12> kValued = {
    std::pair{"-p", "--port"},         std::pair{"--record", "--record"},
    std::pair{"-o", "--output"},       std::pair{"--backup", "--backup"},
    std::pair{"--course", "--course"}, std::pair{"--course-file", "--course-file"},
    std::pair{"--date", "--date"},     std::pair{"--site", "--site"},
    std::pair{"--place", "--place"},   std::pair{"--technician", "--technician"},
    std::pair{"--note", "--note"},     std::pair{"--since", "--since"}};

// A date as --date takes it: "YYYY-MM-DD", the form of the record's times.
bool IsLogDate(const std::string& date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (date[i] < '0' || date[i] > '9')
            return false;
    return true;
}

bool CommandTakes(const CommandEntry& command, const std::string& option)
{
    return std::find(command.options.begin(), command.options.end(), option) != command.options.end();
}

}  // namespace

bool NeedsUnit(const std::string& command)
{
    return command != "ports" && command != "check" && command != "preview" && command != "intensity" &&
           command != "log";
}

std::string CliVersion()
{
    return std::string("quivo-cli ") + kQuivoVersion;
}

std::string CliHelp(const std::string& command)
{
    if (const CommandEntry* entry = FindCommand(command))
        return "使い方: quivo-cli " + entry->synopsis + " [-p " + PortPlaceholder() + " | --demo]\n" + entry->summary +
               "\n\n共通のオプション:\n" + CommonOptions() + "\n" + ExitStatuses();
    std::string help =
        "使い方: quivo-cli COMMAND [ARGS] [OPTIONS]\n"
        "Tremolux 震度警報装置の設定と試験をコマンドラインで行います。\n\nコマンド:\n";
    for (const CommandEntry& entry : Commands())
        help += "  " + entry.synopsis + "\n      " + entry.summary + "\n";
    return help + "\n共通のオプション:\n" + CommonOptions() + "\n" + ExitStatuses() +
           "\nコマンドごとのヘルプ: quivo-cli COMMAND --help\n";
}

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& argv, std::string& error)
{
    CliOptions options;
    std::vector<std::string> used;  // the command-specific options given, by long name
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& word = argv[i];
        const auto valued = std::find_if(kValued.begin(), kValued.end(), [&](const auto& names) {
            return word == names.first || word == names.second;
        });
        if (valued != kValued.end()) {
            if (i + 1 == argv.size()) {
                error = word + " には値が必要です";
                return std::nullopt;
            }
            const std::string& value = argv[++i];
            const std::string name = valued->second;
            if (name == "--port")
                options.port = value;
            else if (name == "--output")
                options.output = value;
            else if (name == "--course")
                options.course = value;
            else if (name == "--course-file")
                options.courseFile = value;
            else if (name == "--record")
                options.records.push_back(value);
            else if (name == "--date")
                options.date = value;
            else if (std::string* text = ReportOption(options, name))
                *text = value;
            else
                options.backup = value;
            if (name != "--port")
                used.push_back(name);
        } else if (word == "--demo") {
            options.demo = true;
        } else if (word == "-h" || word == "--help") {
            options.help = true;
        } else if (word == "--version") {
            options.version = true;
        } else if (word == "-y" || word == "--yes") {
            options.yes = true;
            used.push_back("--yes");
        } else if (word == "-q" || word == "--quiet") {
            options.quiet = true;
        } else if (word == "-v" || word == "--verbose") {
            options.verbose = true;
        } else if (word == "--json" || word == "--no-backup" || word == "--no-verify" || word == "--dry-run") {
            options.json = options.json || word == "--json";
            options.noBackup = options.noBackup || word == "--no-backup";
            options.noVerify = options.noVerify || word == "--no-verify";
            options.dryRun = options.dryRun || word == "--dry-run";
            used.push_back(word);
        } else if (word.size() > 1 && word[0] == '-') {
            error = "不明なオプションです: " + word;
            return std::nullopt;
        } else if (options.command.empty()) {
            options.command = word;
        } else {
            options.args.push_back(word);
        }
    }
    if (options.help || options.version)
        return options;
    const CommandEntry* command = FindCommand(options.command);
    if (command == nullptr) {
        error = options.command.empty() ? "コマンドがありません" : "不明なコマンドです: " + options.command;
        return std::nullopt;
    }
    if (options.args.size() < command->args || options.args.size() > command->args + command->optionalArgs) {
        const std::string counts =
            std::to_string(command->args) + (command->optionalArgs == 0
                                                 ? std::string()
                                                 : " 個か " + std::to_string(command->args + command->optionalArgs));
        error = options.command + " の引数は " + counts + " 個です (使い方: quivo-cli " + command->synopsis + ")";
        return std::nullopt;
    }
    for (const std::string& option : used) {
        if (!CommandTakes(*command, option)) {
            error = option + " は " + options.command + " には使えません";
            return std::nullopt;
        }
    }
    if (options.noBackup && !options.backup.empty()) {
        error = "--backup と --no-backup は同時に使えません";
        return std::nullopt;
    }
    if (!options.date.empty() && !IsLogDate(options.date)) {
        error = "--date には日付を YYYY-MM-DD で指定してください: " + options.date;
        return std::nullopt;
    }
    if (const std::string fault = ReportOptionsFault(options); !fault.empty()) {
        error = fault;
        return std::nullopt;
    }
    if (options.quiet && options.verbose) {
        error = "--quiet と --verbose は同時に使えません";
        return std::nullopt;
    }
    if (options.demo && !options.port.empty()) {
        error = "--port と --demo は同時に使えません";
        return std::nullopt;
    }
    return options;
}

}  // namespace quivo::cli
