// quivo-cli's help, pinned as its users read it: the tool's help lists every command with its
// usage and summary, the common options and the exit statuses; a command's help its usage,
// its own options and the common ones that apply to it. PATH is the port's word on POSIX,
// COM3 on Windows.
#include <gtest/gtest.h>

#include "cli/cli_options.h"
#include "cli/system_words.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::cli {
namespace {

// The expected texts below write PATH wherever the port's word goes. Here it is swapped for the
// running system's word, so one expected text serves every system. Only the expected text is
// changed; CliHelp's own output is compared as it is.
std::string WithSystemWords(const std::string& text)
{
    return test::Replaced(text, "PATH", PortPlaceholder());
}

// What every help ends with but the system's line of the stopped statuses.
const std::string kExitStatuses =
    "終了ステータス:\n"
    "  0  完了\n"
    "  1  差分あり (diff、書き込み後の確認、--dry-run)\n"
    "  2  コマンドラインの誤り、ファイルの拒否、ダイアログの規則違反、確認なし、"
    "作業の拒否 (job start: 別の作業が開いている、job end: 作業が開いていない)\n"
    "  3  ポートを開けない、または選べない (ports: ポートが1つもない)\n"
    "  4  装置がPCモードを拒否した、またはPCモードにならない\n"
    "  5  通信エラー (装置がPCモードのままのことがあります: quivo-cli pc-exit)\n"
    "  6  ファイルまたは標準出力に書き込めない、作業記録または作業ファイルを読み書きできない\n"
    "  7  read、export: ダイアログでは表示できない値が装置にある (装置の値のまま出力し、標準エラーにキーを示します)\n";

// The tool's whole help is pinned character for character: the order of the commands, each usage
// line, each summary, the common options and their alignment. Any change in wording must be
// mirrored here.
TEST(CliHelp, TheToolsHelpListsEveryCommandAndTheCommonOptions)
{
    // Each command takes two lines: its usage indented by two spaces, then its summary indented by
    // six spaces. The per-command test depends on this layout to find each command's summary
    // inside this text.
    const std::string expected =
        "使い方: quivo-cli COMMAND [ARGS] [OPTIONS]\n"
        "Tremolux 震度警報装置の設定と試験をコマンドラインで行います。\n"
        "\n"
        "コマンド:\n"
        "  ports [--json]\n"
        "      シリアルポートの一覧を、システムが知る情報 (USB のベンダー・製品・シリアル番号) とともに表示します\n"
        "  read [-o FILE] [--json]\n"
        "      装置の設定 (エクスポートと同じ形式)、計測最大震度、履歴を表示します。-o FILE "
        "は設定をファイルに書き、最大震度と履歴を表示します\n"
        "  export FILE\n"
        "      装置の設定を読み込み、設定ファイルに書き込みます (完成してから置き換えます)\n"
        "  write FILE [--backup FILE | --no-backup] [--no-verify] [--dry-run]\n"
        "      "
        "設定ファイルを装置に書き込みます。書き込み前の設定をバックアップし、書き込み後に読み返して確かめます。--dry-"
        "run は差分を表示するだけで何も書き込みません\n"
        "  check FILE\n"
        "      設定ファイルを検査します (17個のキー、値の範囲、ダイアログと同じ規則)。装置には何も送りません\n"
        "  diff FILE\n"
        "      装置の設定を読み込み、ファイルと異なるキーを表示します\n"
        "  clear-max [--yes]\n"
        "      計測最大震度をクリアします\n"
        "  delete-history [--yes]\n"
        "      履歴を消去します\n"
        "  test a|b|c|buzzer on|off [--yes]\n"
        "      A警報リレー、B警報リレー、C解除リレー、ブザーの動作試験を実行 (on) または停止 (off) します\n"
        "  pc-exit [--yes]\n"
        "      装置のPCモードを解除します\n"
        "  report -o FILE.html [--pdf FILE.pdf] [--site TEXT] [--address TEXT] [--place TEXT] [--serial TEXT] "
        "[--owner TEXT] [--contractor TEXT] [--technician TEXT] [--note TEXT] [--since TIME]\n"
        "      装置を読み込み、設定報告書 (HTML) を書き込みます: "
        "作業の内容、変更した設定、設定内容と確認の結果、各出力の動作試験、計測最大震度と履歴、署名欄。"
        "作業が開いていれば (job start) その作業の記録から作り、作業の内容は指定したオプションだけを置き換え、"
        "書き込んだら作業を終了します (--since は使えません)。作業が開いていなければ、作業はこのポートで "
        "--since 以降 (省略時はこのポートの最後の読み込みか書き込みから、それもなければ今日の0時から) の記録です。"
        "--pdf は同じ報告書を PDF でも書き込みます (Qt の PDF 出力。Windows では使えません)\n"
        "  preview FILE.csv [--course NAME | --course-file F.csv | --record RECORD...] [-o OUT.svg] [--json]\n"
        "      設定ファイルの設定で地震のときリレー、ブザー、記録がどう動くかを推定して表示します (動作図)。"
        "揺れ (震度の推移) は組み込みの \"短く強い揺れ\"、\"長く続く弱めの揺れ\"、\"本震と余震\" "
        "(省略時は最初のもの) か、時刻 (秒) と計測震度の2列の CSV ファイルか、強震記録 (気象庁の CSV "
        "ファイル、または K-NET・KiK-net の成分ファイルの共通の名前) のリアルタイム震度。"
        "--record を2つ以上指定すると、記録ごとの計測震度と各出力が最初に ON になる時刻の表を表示します。"
        "-o は動作図を SVG で書き込みます。装置には何も送りません。"
        "ダイアログが書き込みを拒否する設定なら、表示の後にその警告を示してステータス 2 で終わります\n"
        "  intensity FILE... [--json]\n"
        "      強震記録の計測震度 "
        "(気象庁の方法)"
        "、震度階級、a、最大加速度、リアルタイム震度の最大、観測点、記録開始時刻、サンプリング周波数、データ数を表示し"
        "ます。記録は気象庁の CSV ファイル1つ、K-NET・KiK-net の成分ファイル3つ (.NS .EW .UD または .NS2 .EW2 "
        ".UD2)、またはその共通の名前。装置には何も送りません\n"
        "  log [NUMBER] [--date YYYY-MM-DD] [-p PATH] [--job ID] [--json]\n"
        "      作業記録 (装置への操作の記録) を古い順に1件1行 (番号、日時、ポート、操作、結果) で表示します。NUMBER "
        "はその番号の記録をすべての項目とともに表示します (設定は項目と値の言葉で)。--date、-p、--job "
        "はその日、そのポート、その作業の記録だけを表示します\n"
        "  job start|status|end [--site TEXT] [--address TEXT] [--place TEXT] [--serial TEXT] [--owner TEXT] "
        "[--contractor TEXT] [--technician TEXT] [--note TEXT] [--json]\n"
        "      作業 (1台の装置の試運転から引き渡しまで) を開始 (start)、表示 (status)、終了 (end) します。"
        "作業が開いている間の記録 (quivo-cli とダイアログの) にはすべて作業番号と装置の製造番号が付き、report "
        "はその作業の報告書を作ります。start は作業の内容をオプションで受け取り、作業番号を表示します "
        "(別の作業が開いていればステータス 2)。status は作業の内容と手順 (済/未) を、作業が開いていなければ"
        "そのことを表示します。end は作業を終了し、済んでいない手順を示します\n"
        "\n"
        "共通のオプション:\n"
        "  -p, --port PATH   装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
        "      --demo        この実行のために模擬装置を起動して使います\n"
        "  -y, --yes         確認の問いに「はい」と答えます\n"
        "  -q, --quiet       完了などのお知らせを表示しません\n"
        "  -v, --verbose     送ったコマンドと装置の応答をすべて表示します\n"
        "  -h, --help        このヘルプ\n"
        "      --version     バージョン\n"
        "\n";
    // CliHelp("") is the tool's help. After the exit statuses and the system's line, it alone ends
    // with the pointer to per-command help. The command helps checked below stop at the system's
    // line.
    EXPECT_EQ(CliHelp(""), WithSystemWords(expected) + kExitStatuses + StoppedStatusesLine() +
                               "\nコマンドごとのヘルプ: quivo-cli COMMAND --help\n");
}

// Each command's help: its usage line, its summary as the tool's help gives it, its own options
// and those of the common ones that apply to it, then the exit statuses.
TEST(CliHelp, EachCommandsHelpListsItsOwnOptionsAndTheCommonOnesThatApply)
{
    // Each case gives only the usage line and the option block. The summary is not repeated here:
    // the loop takes it from the command's help and requires it to match the tool's help.
    struct Case {
        const char* command;
        std::string usage;
        std::string options;  // after the summary and its blank line, up to the exit statuses
    };
    // Which common options a command shows depends on what it does. -p, --demo and -v appear only
    // for commands that talk to a unit. -y appears only for clear-max, delete-history, test and
    // pc-exit, which ask first. ports, check, preview, intensity, log and job show only -q, -h and
    // --version; log's -p is its own option. The description column follows the longest option in
    // each help, so read's "-o, --output FILE" shifts its common options one column right of
    // export's.
    const std::vector<Case> cases = {
        {"ports", "使い方: quivo-cli ports [--json]",
         "オプション:\n"
         "      --json        一覧を JSON で表示します\n"
         "\n"
         "共通のオプション:\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"read", "使い方: quivo-cli read [-o FILE] [--json] [-p PATH | --demo]",
         "オプション:\n"
         "  -o, --output FILE  設定を FILE に書き込み、計測最大震度と履歴だけを表示します\n"
         "      --json         設定の値と意味、計測最大震度、履歴を1つの JSON 文書で表示します\n"
         "\n"
         "共通のオプション:\n"
         "  -p, --port PATH    装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo         この実行のために模擬装置を起動して使います\n"
         "  -q, --quiet        完了などのお知らせを表示しません\n"
         "  -v, --verbose      送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help         このヘルプ\n"
         "      --version      バージョン\n"
         "\n"},
        {"export", "使い方: quivo-cli export FILE [-p PATH | --demo]",
         "共通のオプション:\n"
         "  -p, --port PATH   装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo        この実行のために模擬装置を起動して使います\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -v, --verbose     送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"write",
         "使い方: quivo-cli write FILE [--backup FILE | --no-backup] [--no-verify] [--dry-run] [-p PATH | --demo]",
         "オプション:\n"
         "      --backup FILE  書き込み前の設定を FILE に保存します (省略時は作業フォルダーの新しいファイル "
         "quivo-backup-日付-時刻.csv)\n"
         "      --no-backup    書き込み前の設定を保存しません\n"
         "      --no-verify    書き込み後に装置を読み返して確かめることをしません\n"
         "      --dry-run      装置の設定とファイルの差分を表示するだけで、何も書き込みません\n"
         "\n"
         "共通のオプション:\n"
         "  -p, --port PATH    装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo         この実行のために模擬装置を起動して使います\n"
         "  -q, --quiet        完了などのお知らせを表示しません\n"
         "  -v, --verbose      送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help         このヘルプ\n"
         "      --version      バージョン\n"
         "\n"},
        {"check", "使い方: quivo-cli check FILE",
         "共通のオプション:\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"diff", "使い方: quivo-cli diff FILE [-p PATH | --demo]",
         "共通のオプション:\n"
         "  -p, --port PATH   装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo        この実行のために模擬装置を起動して使います\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -v, --verbose     送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"clear-max", "使い方: quivo-cli clear-max [--yes] [-p PATH | --demo]",
         "共通のオプション:\n"
         "  -p, --port PATH   装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo        この実行のために模擬装置を起動して使います\n"
         "  -y, --yes         確認の問いに「はい」と答えます\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -v, --verbose     送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"delete-history", "使い方: quivo-cli delete-history [--yes] [-p PATH | --demo]",
         "共通のオプション:\n"
         "  -p, --port PATH   装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo        この実行のために模擬装置を起動して使います\n"
         "  -y, --yes         確認の問いに「はい」と答えます\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -v, --verbose     送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"test", "使い方: quivo-cli test a|b|c|buzzer on|off [--yes] [-p PATH | --demo]",
         "共通のオプション:\n"
         "  -p, --port PATH   装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo        この実行のために模擬装置を起動して使います\n"
         "  -y, --yes         確認の問いに「はい」と答えます\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -v, --verbose     送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"pc-exit", "使い方: quivo-cli pc-exit [--yes] [-p PATH | --demo]",
         "共通のオプション:\n"
         "  -p, --port PATH   装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo        この実行のために模擬装置を起動して使います\n"
         "  -y, --yes         確認の問いに「はい」と答えます\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -v, --verbose     送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"report",
         "使い方: quivo-cli report -o FILE.html [--pdf FILE.pdf] [--site TEXT] [--address TEXT] [--place TEXT] "
         "[--serial TEXT] [--owner TEXT] [--contractor TEXT] [--technician TEXT] [--note TEXT] [--since TIME] "
         "[-p PATH | --demo]",
         "オプション:\n"
         "  -o, --output FILE.html  設定報告書を書き込むファイル (必ず指定します)\n"
         "      --pdf FILE.pdf      同じ設定報告書を PDF でも書き込みます\n"
         "      --site TEXT         現場名\n"
         "      --address TEXT      現場の住所\n"
         "      --place TEXT        装置の設置場所\n"
         "      --serial TEXT       装置の製造番号 (銘板のとおり)\n"
         "      --owner TEXT        建物の所有者\n"
         "      --contractor TEXT   施工会社\n"
         "      --technician TEXT   担当者名\n"
         "      --note TEXT         備考\n"
         "      --since TIME        この日時 (YYYY-MM-DDTHH:MM[:SS]、後に +09:00 などの時差を付けてもよい) または日付 "
         "(YYYY-MM-DD、その日の0時) 以降の記録を作業とします\n"
         "\n"
         "共通のオプション:\n"
         "  -p, --port PATH         装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)\n"
         "      --demo              この実行のために模擬装置を起動して使います\n"
         "  -q, --quiet             完了などのお知らせを表示しません\n"
         "  -v, --verbose           送ったコマンドと装置の応答をすべて表示します\n"
         "  -h, --help              このヘルプ\n"
         "      --version           バージョン\n"
         "\n"},
        {"preview",
         "使い方: quivo-cli preview FILE.csv [--course NAME | --course-file F.csv | --record RECORD...] "
         "[-o OUT.svg] [--json]",
         "オプション:\n"
         "      --course NAME        組み込みの揺れの名前\n"
         "      --course-file F.csv  時刻 (秒) と計測震度の2列の CSV ファイルの震度の推移\n"
         "      --record RECORD...   強震記録のファイル (K-NET・KiK-net は成分ファイルの共通の名前)。"
         "何度でも指定できます\n"
         "  -o, --output OUT.svg     動作図を SVG で書き込みます\n"
         "      --json               動作図の内容と書き込み前の確認の結果を JSON で表示します\n"
         "\n"
         "共通のオプション:\n"
         "  -q, --quiet              完了などのお知らせを表示しません\n"
         "  -h, --help               このヘルプ\n"
         "      --version            バージョン\n"
         "\n"},
        {"intensity", "使い方: quivo-cli intensity FILE... [--json]",
         "オプション:\n"
         "      --json        結果を JSON で表示します\n"
         "\n"
         "共通のオプション:\n"
         "  -q, --quiet       完了などのお知らせを表示しません\n"
         "  -h, --help        このヘルプ\n"
         "      --version     バージョン\n"
         "\n"},
        {"log", "使い方: quivo-cli log [NUMBER] [--date YYYY-MM-DD] [-p PATH] [--job ID] [--json]",
         "オプション:\n"
         "      --date YYYY-MM-DD  その日 (この PC の時刻) の記録だけを表示します\n"
         "  -p, --port PATH        そのポートの記録だけを表示します (記録にあるとおりの名前)\n"
         "      --job ID           その作業の記録だけを表示します (作業番号: job status が示すもの)\n"
         "      --json             記録を1件1行の JSON で表示します (キーと値は記録のとおりの英語)\n"
         "\n"
         "共通のオプション:\n"
         "  -q, --quiet            完了などのお知らせを表示しません\n"
         "  -h, --help             このヘルプ\n"
         "      --version          バージョン\n"
         "\n"},
        {"job",
         "使い方: quivo-cli job start|status|end [--site TEXT] [--address TEXT] [--place TEXT] [--serial TEXT] "
         "[--owner TEXT] [--contractor TEXT] [--technician TEXT] [--note TEXT] [--json]",
         "オプション:\n"
         "      --site TEXT        現場名\n"
         "      --address TEXT     現場の住所\n"
         "      --place TEXT       装置の設置場所\n"
         "      --serial TEXT      装置の製造番号 (銘板のとおり)\n"
         "      --owner TEXT       建物の所有者\n"
         "      --contractor TEXT  施工会社\n"
         "      --technician TEXT  担当者名\n"
         "      --note TEXT        備考\n"
         "      --json             status: 作業の内容と手順を JSON で表示します\n"
         "\n"
         "共通のオプション:\n"
         "  -q, --quiet            完了などのお知らせを表示しません\n"
         "  -h, --help             このヘルプ\n"
         "      --version          バージョン\n"
         "\n"},
    };
    // The tool's help is built once and searched for every command's summary.
    const std::string toolHelp = CliHelp("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string help = CliHelp(c.command);
        // The usage line runs up to the first newline. The summary runs from there up to the first
        // blank line.
        const std::size_t usageEnd = help.find('\n');
        const std::size_t summaryEnd = help.find("\n\n");
        // The first blank line must come after the usage line. Otherwise the summary cut below
        // would be empty or cross the usage line.
        ASSERT_LT(usageEnd, summaryEnd) << help;
        const std::string summary = help.substr(usageEnd + 1, summaryEnd - usageEnd - 1);
        // The summary must appear word for word in the tool's help, on a line of its own indented
        // six spaces. This keeps the two helps from drifting apart. For check, "設定ファイルを検査します (…)"
        // must follow "\n      " there.
        EXPECT_NE(toolHelp.find("\n      " + summary + "\n"), std::string::npos) << summary;
        // The command's help is rebuilt in full: usage, summary, blank line, options, exit
        // statuses, and the system's line. Unlike the tool's help, it has no pointer to
        // per-command help at the end.
        EXPECT_EQ(help, WithSystemWords(c.usage) + "\n" + summary + "\n\n" + WithSystemWords(c.options) +
                            kExitStatuses + StoppedStatusesLine());
    }
}

}  // namespace
}  // namespace quivo::cli
