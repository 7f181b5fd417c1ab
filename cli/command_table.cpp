// The commands of quivo-cli and the options every command understands.
#include "cli/command_table.h"

#include "cli/job_detail_options.h"
#include "cli/option_values.h"
#include "cli/report_pdf.h"
#include "cli/system_words.h"

namespace quivo::cli {

// The handlers, each in its file of cli/commands/.
int RunPorts(CommandRun& run);
// Only the signature is needed here, because each row stores its function as its handler.
int RunRead(CommandRun& run);
int RunExport(CommandRun& run);
int RunWrite(CommandRun& run);
int RunCheck(CommandRun& run);
int RunDiff(CommandRun& run);
int RunClearMax(CommandRun& run);
int RunDeleteHistory(CommandRun& run);
int RunTest(CommandRun& run);
int RunPcExit(CommandRun& run);
int RunReport(CommandRun& run);
int RunPreview(CommandRun& run);
int RunIntensity(CommandRun& run);
int RunLog(CommandRun& run);
int RunJob(CommandRun& run);

namespace {

// Builds a flag row bound to CliOptions::json; with a null value the help shows "--json" bare, and
// each command passes its own help text.
OptionRow Json(const char* help)
{
    return {.names = "--json", .value = nullptr, .help = help, .flag = &CliOptions::json};
}

// The rows' options one after another, in their order.
std::vector<OptionRow> Joined(std::initializer_list<std::vector<OptionRow>> rows)
{
    // Used by report and job to place the shared job-detail options among their own. The order
    // given is the order in which the help and the usage line list them.
    std::vector<OptionRow> options;
    for (const std::vector<OptionRow>& row : rows)
        options.insert(options.end(), row.begin(), row.end());
    return options;
}

}  // namespace

// Built once, on the first call, as a function-local static. FindCommand's pointers and the
// OptionRow pointers that the help collects point into it, so it must not change after that. The
// rows' order is the order of the tool help's list of commands.
const std::vector<CommandRow>& Commands()
{
    // minArgs and maxArgs hold the count of arguments each command takes: test exactly 2,
    // intensity 1 to 3, log 0 or 1. talksToUnit makes the UnitCommands common options apply and
    // asks the AskingCommands ones, as Applies decides. Options bind to CliOptions through flag
    // for a bool, text for a string, and list for the records vector. excludesNext joins an option
    // into one usage group with the next one. report's -o has a non-null required text, so its
    // usage shows "-o FILE.html" without brackets.
    static const std::vector<CommandRow> commands = {
        {.name = "ports",
         .summary =
             "シリアルポートの一覧を、システムが知る情報 (USB のベンダー・製品・シリアル番号) とともに表示します",
         .options = {Json("一覧を JSON で表示します")},
         .handler = RunPorts},
        {.name = "read",
         .summary = "装置の設定 (エクスポートと同じ形式)、計測最大震度、履歴を表示します。-o FILE "
                    "は設定をファイルに書き、最大震度と履歴を表示します",
         .options = {{.names = "-o,--output",
                      .value = "FILE",
                      .help = "設定を FILE に書き込み、計測最大震度と履歴だけを表示します",
                      .text = &CliOptions::output},
                     Json("設定の値と意味、計測最大震度、履歴を1つの JSON 文書で表示します")},
         .handler = RunRead,
         .talksToUnit = true},
        {.name = "export",
         .arguments = "FILE",
         .minArgs = 1,
         .maxArgs = 1,
         .summary = "装置の設定を読み込み、設定ファイルに書き込みます (完成してから置き換えます)",
         .handler = RunExport,
         .talksToUnit = true},
        {.name = "write",
         .arguments = "FILE",
         .minArgs = 1,
         .maxArgs = 1,
         .summary = "設定ファイルを装置に書き込みます。書き込み前の設定をバックアップし、書き込み後に読み返して確かめま"
                    "す。--dry-run は差分を表示するだけで何も書き込みません",
         .options = {{.names = "--backup",
                      .value = "FILE",
                      .help = "書き込み前の設定を FILE に保存します (省略時は作業フォルダーの新しいファイル "
                              "quivo-backup-日付-時刻.csv)",
                      .text = &CliOptions::backup,
                      .excludesNext = true},
                     {.names = "--no-backup", .help = "書き込み前の設定を保存しません", .flag = &CliOptions::noBackup},
                     {.names = "--no-verify",
                      .help = "書き込み後に装置を読み返して確かめることをしません",
                      .flag = &CliOptions::noVerify},
                     {.names = "--dry-run",
                      .help = "装置の設定とファイルの差分を表示するだけで、何も書き込みません",
                      .flag = &CliOptions::dryRun}},
         .handler = RunWrite,
         .talksToUnit = true},
        {.name = "check",
         .arguments = "FILE",
         .minArgs = 1,
         .maxArgs = 1,
         .summary = "設定ファイルを検査します (17個のキー、値の範囲、ダイアログと同じ規則)。装置には何も送りません",
         .handler = RunCheck},
        {.name = "diff",
         .arguments = "FILE",
         .minArgs = 1,
         .maxArgs = 1,
         .summary = "装置の設定を読み込み、ファイルと異なるキーを表示します",
         .handler = RunDiff,
         .talksToUnit = true},
        {.name = "clear-max",
         .summary = "計測最大震度をクリアします",
         .handler = RunClearMax,
         .talksToUnit = true,
         .asks = true},
        {.name = "delete-history",
         .summary = "履歴を消去します",
         .handler = RunDeleteHistory,
         .talksToUnit = true,
         .asks = true},
        {.name = "test",
         .arguments = "a|b|c|buzzer on|off",
         .minArgs = 2,
         .maxArgs = 2,
         .summary = "A警報リレー、B警報リレー、C解除リレー、ブザーの動作試験を実行 (on) または停止 (off) します",
         .handler = RunTest,
         .talksToUnit = true,
         .asks = true},
        {.name = "pc-exit",
         .summary = "装置のPCモードを解除します",
         .handler = RunPcExit,
         .talksToUnit = true,
         .asks = true},
        {.name = "report",
         .summary = "装置を読み込み、設定報告書 (HTML) を書き込みます: "
                    "作業の内容、変更した設定、設定内容と確認の結果、各出力の動作試験、計測最大震度と履歴、署名欄。"
                    "作業が開いていれば (job start) その作業の記録から作り、作業の内容は指定したオプションだけを"
                    "置き換え、書き込んだら作業を終了します (--since は使えません)。"
                    "作業が開いていなければ、作業はこのポートで --since 以降 (省略時はこのポートの最後の読み込みか"
                    "書き込みから、それもなければ今日の0時から) の記録です。--pdf は同じ報告書を PDF でも書き込みます"
                    " (Qt の PDF 出力。Windows では使えません)",
         .options = Joined({{{.names = "-o,--output",
                              .value = "FILE.html",
                              .help = "設定報告書を書き込むファイル (必ず指定します)",
                              .text = &CliOptions::output,
                              .required = "書き込むファイル"},
                             {.names = "--pdf",
                              .value = "FILE.pdf",
                              .help = "同じ設定報告書を PDF でも書き込みます",
                              .text = &CliOptions::pdf,
                              .check = PdfOptionFault}},
                            JobDetailOptions(),
                            {{.names = "--since",
                              .value = "TIME",
                              .help = "この日時 (YYYY-MM-DDTHH:MM[:SS]、後に +09:00 などの時差を付けてもよい) または"
                                      "日付 (YYYY-MM-DD、その日の0時) 以降の記録を作業とします",
                              .text = &CliOptions::since,
                              .check = SinceFault}}}),
         .handler = RunReport,
         .talksToUnit = true},
        {.name = "preview",
         .arguments = "FILE.csv",
         .minArgs = 1,
         .maxArgs = 1,
         .summary = "設定ファイルの設定で地震のときリレー、ブザー、記録がどう動くかを"
                    "推定して表示します (動作図)。揺れ (震度の推移) は組み込みの \"短く強い揺れ\"、"
                    "\"長く続く弱めの揺れ\"、\"本震と余震\" (省略時は最初のもの) か、"
                    "時刻 (秒) と計測震度の2列の CSV ファイルか、強震記録 (気象庁の CSV "
                    "ファイル、または K-NET・KiK-net の成分ファイルの共通の名前) のリアルタイム震度。"
                    "--record を2つ以上指定すると、記録ごとの計測震度と各出力が最初に ON になる時刻の表を表示します。"
                    "-o は動作図を SVG で書き込みます。装置には何も送りません。"
                    "ダイアログが書き込みを拒否する設定なら、表示の後にその警告を示してステータス 2 で終わります",
         .options = {{.names = "--course",
                      .value = "NAME",
                      .help = "組み込みの揺れの名前",
                      .text = &CliOptions::course,
                      .excludesNext = true},
                     {.names = "--course-file",
                      .value = "F.csv",
                      .help = "時刻 (秒) と計測震度の2列の CSV ファイルの震度の推移",
                      .text = &CliOptions::courseFile,
                      .excludesNext = true},
                     {.names = "--record",
                      .value = "RECORD...",
                      .help = "強震記録のファイル (K-NET・KiK-net は成分ファイルの共通の名前)。何度でも指定できます",
                      .list = &CliOptions::records},
                     {.names = "-o,--output",
                      .value = "OUT.svg",
                      .help = "動作図を SVG で書き込みます",
                      .text = &CliOptions::output},
                     Json("動作図の内容と書き込み前の確認の結果を JSON で表示します")},
         .handler = RunPreview},
        {.name = "intensity",
         .arguments = "FILE...",
         .minArgs = 1,
         .maxArgs = 3,
         .summary =
             "強震記録の計測震度 (気象庁の方法)、震度階級、a、最大加速度、リアルタイム震度の最大、観測点、記録開始"
             "時刻、サンプリング周波数、データ数を表示します。記録は気象庁の CSV ファイル1つ、K-NET・KiK-net "
             "の成分ファイル3つ (.NS .EW .UD または .NS2 .EW2 .UD2)、またはその共通の名前。装置には何も送りま"
             "せん",
         .options = {Json("結果を JSON で表示します")},
         .handler = RunIntensity},
        {.name = "log",
         .arguments = "[NUMBER]",
         .minArgs = 0,
         .maxArgs = 1,
         .summary = "作業記録 (装置への操作の記録) を古い順に1件1行 (番号、日時、ポート、操作、結果) で表示します。"
                    "NUMBER はその番号の記録をすべての項目とともに表示します (設定は項目と値の言葉で)。"
                    "--date、-p、--job はその日、そのポート、その作業の記録だけを表示します",
         .options = {{.names = "--date",
                      .value = "YYYY-MM-DD",
                      .help = "その日 (この PC の時刻) の記録だけを表示します",
                      .text = &CliOptions::date,
                      .check = DateFault},
                     {.names = "-p,--port",
                      .value = PortPlaceholder(),
                      .help = "そのポートの記録だけを表示します (記録にあるとおりの名前)",
                      .text = &CliOptions::port},
                     {.names = "--job",
                      .value = "ID",
                      .help = "その作業の記録だけを表示します (作業番号: job status が示すもの)",
                      .text = &CliOptions::job},
                     Json("記録を1件1行の JSON で表示します (キーと値は記録のとおりの英語)")},
         .handler = RunLog},
        {.name = "job",
         .arguments = "start|status|end",
         .minArgs = 1,
         .maxArgs = 1,
         .summary = "作業 (1台の装置の試運転から引き渡しまで) を開始 (start)、表示 (status)、終了 (end) します。"
                    "作業が開いている間の記録 (quivo-cli とダイアログの) にはすべて作業番号と装置の製造番号が付き、"
                    "report はその作業の報告書を作ります。start は作業の内容をオプションで受け取り、作業番号を"
                    "表示します (別の作業が開いていればステータス 2)。status は作業の内容と手順 (済/未) を、"
                    "作業が開いていなければそのことを表示します。end は作業を終了し、済んでいない手順を示します",
         .options = Joined({JobDetailOptions(), {Json("status: 作業の内容と手順を JSON で表示します")}}),
         .handler = RunJob},
    };
    // Every call returns the same vector.
    return commands;
}

// Has the same static lifetime as the command table. Each entry pairs an option row with the
// commands it applies to and the place a usage line shows it. The order here is the order of the
// common options in both kinds of help.
const std::vector<CommonOption>& CommonOptions()
{
    // The -p row's excludesNext joins it with --demo, the next row that every unit command keeps
    // and that is also placed on the command help's usage line, giving " [-p … | --demo]". log has
    // its own -p,--port bound to the same CliOptions::port; the common -p does not apply to log,
    // because log does not talk to the unit.
    static const std::vector<CommonOption> options = {
        {.row = {.names = "-p,--port",
                  .value = PortPlaceholder(),
                  .help = "装置のシリアルポート (省略時は環境変数 QUIVO_PORT、それもなければ唯一のポート)",
                  .text = &CliOptions::port,
                  .excludesNext = true},
         .appliesTo = AppliesTo::UnitCommands,
         .usage = UsageShows::CommandHelp},
        {.row = {.names = "--demo", .help = "この実行のために模擬装置を起動して使います", .flag = &CliOptions::demo},
         .appliesTo = AppliesTo::UnitCommands,
         .usage = UsageShows::CommandHelp},
        {.row = {.names = "--yes,-y", .help = "確認の問いに「はい」と答えます", .flag = &CliOptions::yes},
         .appliesTo = AppliesTo::AskingCommands,
         .usage = UsageShows::Synopsis,
         .refusedElsewhere = true},
        {.row = {.names = "-q,--quiet",
                  .help = "完了などのお知らせを表示しません",
                  .flag = &CliOptions::quiet,
                  .excludesNext = true}},
        {.row = {.names = "-v,--verbose",
                  .help = "送ったコマンドと装置の応答をすべて表示します",
                  .flag = &CliOptions::verbose},
         .appliesTo = AppliesTo::UnitCommands},
        {.row = {.names = "-h,--help", .help = "このヘルプ", .flag = &CliOptions::help}},
        {.row = {.names = "--version", .help = "バージョン", .flag = &CliOptions::version}},
    };
    return options;
}

// A linear, exact, case-sensitive comparison against each row's name; an unknown or empty name
// gives nullptr. The returned pointer stays valid for the rest of the run because the table is
// static.
const CommandRow* FindCommand(std::string_view name)
{
    for (const CommandRow& command : Commands())
        if (name == command.name)
            return &command;
    return nullptr;
}

bool Applies(const CommonOption& option, const CommandRow& command)
{
    // Example: pc-exit both talks to the unit and asks, so the UnitCommands and AskingCommands
    // options both apply; check does neither, so only the options for All apply.
    switch (option.appliesTo) {
    case AppliesTo::All:
        return true;
    case AppliesTo::UnitCommands:
        return command.talksToUnit;
    case AppliesTo::AskingCommands:
        return command.asks;
    }
    // Reached only by a value outside the three enumerators, which then applies to no command.
    return false;
}

bool NeedsUnit(const std::string& command)
{
    // An unknown name counts as not needing the unit.
    const CommandRow* found = FindCommand(command);
    return found != nullptr && found->talksToUnit;
}

}  // namespace quivo::cli
