// The command line of the quivo dialog program, the same on every system.
#include "panel/command_line.h"

#include "quivo_version.h"

namespace quivo::panel {

LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments)
{
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--port") {
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                options.error = "--port にはポート名が必要です";
            else
                options.port = arguments[++i];
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            options.error = "不明な引数です: " + argument;
        }
    }
    if (options.error.empty() && options.demo && !options.port.empty())
        options.error = "--demo と --port は同時に使えません (どちらも一覧の先頭のポートを決めます)";
    return options;
}

const char* LaunchUsage(LaunchSystem system)
{
    if (system == LaunchSystem::Windows)
        return "使い方: quivo [--demo] [--port ポート名]\n"
               "Tremolux 震度警報ユニットの設定画面「Tremolux 設定」を開きます。\n"
               "ふだんはスタート メニューの「Tremolux 設定」から開きます。コマンド プロンプトから装置を\n"
               "操作するときは quivo-cli.exe を使ってください。\n"
               "  --demo            模擬装置を起動し、そのポートをポートの一覧の先頭に置きます\n"
               "  --port ポート名   このポート (COM3 など) を一覧の先頭に置きます (Windows が一覧に\n"
               "                    出さないポートも)\n"
               "  -h, --help        この説明を表示します\n"
               "  --version         バージョンを表示します\n";
    return "使い方: quivo [--demo] [--port ポート名]\n"
           "Tremolux 震度警報ユニットの設定画面「Tremolux 設定」を開きます。\n"
           "デスクトップ環境が必要です (端末からは quivo-cli を使ってください)。\n"
           "  --demo            模擬装置を起動し、そのポートをポートの一覧の先頭に置きます\n"
           "  --port ポート名   このポートを一覧の先頭に置きます (システムが知らせないポートも)\n"
           "  -h, --help        この説明を表示します\n"
           "  --version         バージョンを表示します\n";
}

std::string VersionLine()
{
    return std::string("quivo ") + kQuivoVersion + "\n";
}

}  // namespace quivo::panel
