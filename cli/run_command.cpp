// Running one command of quivo-cli on a headless dialog: the same operations as the
// dialog's buttons, on an in-memory panel in its start state.
#include "run_command.h"

#include <filesystem>
#include <optional>

#include "button_handlers.h"
#include "console_boxes.h"
#include "headless_panel.h"
#include "headless_wait_notice.h"
#include "import_export.h"
#include "read_from_device.h"
#include "start_state.h"
#include "write_to_device.h"

namespace quivo::cli {
namespace {

using panel::ControlId;

// Hands the one file a command names to the import.
class GivenFile : public panel::FileChooser {
public:
    explicit GivenFile(std::optional<std::string> path) : path_(std::move(path)) {}
    std::optional<std::string> Choose(const panel::FileDialogRequest&) override { return path_; }

private:
    std::optional<std::string> path_;
};

std::string WithoutLineFeed(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// The settings lines as the unit gave them, then the maximum and the history as the dialog
// shows them.
void PrintReading(const std::string& readText, const panel::Panel& panel, std::ostream& out)
{
    out << readText;
    out << "max," << WithoutLineFeed(panel.Text(ControlId::MaxIntensityBox)) << "\n";
    for (const auto& row : panel.Rows(ControlId::HistoryList))
        out << "history," << WithoutLineFeed(row[0]) << "," << WithoutLineFeed(row[1]) << "," << row[2] << "\n";
}

// The start-up directory only seeds the dialog's file dialogs; a working folder that was
// deleted under the shell leaves it empty, and the operation's own file step reports it.
std::string StartDirectory()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string{} : current.string() + "/";
}

std::optional<ControlId> TestButton(const std::string& output, const std::string& state)
{
    const bool on = state == "on";
    if (!on && state != "off")
        return std::nullopt;
    if (output == "a")
        return on ? ControlId::ATestRunButton : ControlId::ATestStopButton;
    if (output == "b")
        return on ? ControlId::BTestRunButton : ControlId::BTestStopButton;
    if (output == "c")
        return on ? ControlId::CTestRunButton : ControlId::CTestStopButton;
    if (output == "buzzer")
        return on ? ControlId::BuzzerTestRunButton : ControlId::BuzzerTestStopButton;
    return std::nullopt;
}

}  // namespace

int RunCommand(const CliOptions& options, std::ostream& out, std::ostream& status,
               const operations::StopRequest* stop)
{
    std::optional<ControlId> testButton;
    if (options.command == "test") {
        testButton = TestButton(options.args[0], options.args[1]);
        if (!testButton) {
            status << "test takes a, b, c or buzzer, then on or off\n";
            return 2;
        }
    }
    const auto stopped = [stop] { return stop != nullptr && stop->Requested(); };
    if (stopped()) {
        status << "quivo-cli: 中断しました。装置には何も送信していません。\n";
        return 128 + stop->Reason();
    }

    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    panel.SetItems(ControlId::PortList, {options.port});
    panel.SetSelection(ControlId::PortList, 0);

    ConsoleBoxes boxes(status);
    GivenFile file(options.command == "write" ? std::optional<std::string>(options.args[0]) : std::nullopt);
    panel::HeadlessWindowState window;
    panel::HeadlessWaitNotices notices(window);
    link::SerialPort port;
    std::string readText;
    operations::DialogContext context{panel, boxes, file, notices, port, StartDirectory()};
    context.stop = stop;
    context.readText = &readText;

    if (options.command == "read") {
        operations::OnBnClickedButtonDownload(context);
    } else if (options.command == "write") {
        operations::OnBnClickedButtonImport(context);
        if (!boxes.failed())
            operations::Upload(context);
    } else if (options.command == "test") {
        operations::OperationOfButton(*testButton)(context);
    } else {
        const ControlId button = options.command == "clear-max"        ? ControlId::ClearMaxButton
                                 : options.command == "delete-history" ? ControlId::DeleteHistoryButton
                                                                       : ControlId::PcExitButton;
        operations::OperationOfButton(button)(context);
    }

    // A request that came after the operation's last look at it (or during an operation
    // that takes none) did not shorten the operation; the exit status still tells that the
    // command was stopped, and what was read is not printed.
    if (stopped()) {
        if (!boxes.stopped())
            status << "quivo-cli: 中断しました。実行中の操作は最後まで行いました。\n";
        return 128 + stop->Reason();
    }
    if (boxes.failed())
        return 1;
    if (options.command == "read")
        PrintReading(readText, panel, out);
    return 0;
}

}  // namespace quivo::cli
