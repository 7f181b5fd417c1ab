// One operation's front for the command line.
#include "cli/headless_dialog.h"

#include <filesystem>

#include "cli/port_choice.h"

namespace quivo::cli {
namespace {

// The start-up directory only seeds the dialog's file dialogs; a working folder that was
// deleted under the shell leaves it empty, and the operation's own file step reports it.
// UTF-8 with the system's separator at the end: a narrow string() would be in the ANSI
// code page on Windows, where a Japanese folder name is lost.
std::string StartDirectory()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error)
        return {};
    const std::u8string utf8 = (current / "").u8string();
    return {utf8.begin(), utf8.end()};
}

// The command line has no panel to show read values on and no button to release PC mode.
operations::FrontEndWording CommandLineWording(const std::string& port)
{
    return {"「" + CommandOnPort("pc-exit", port) + "」を実行してください。", "読み込んだ値は出力していません。",
            "履歴は読み込んでいません。読み込んだ設定値も出力していません。"};
}

}  // namespace

HeadlessDialog::HeadlessDialog(const std::string& port, operations::MessageBoxes& boxes, const operations::StopRequest* stop,
                               const settings::SettingsValues& settings)
    : unit(port, settings), context{unit, boxes, files, notices, serial, StartDirectory()}
{
    context.stop = stop;
    context.wording = CommandLineWording(port);
    // The command keeps the backup and checks the write under its own options.
    context.guardedWrite = false;
}

}  // namespace quivo::cli
