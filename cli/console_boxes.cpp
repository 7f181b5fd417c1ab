// Message boxes for the command line.
#include "console_boxes.h"

#include <string_view>

#include "device_error_messages.h"
#include "exit_codes.h"

namespace quivo::cli {
namespace {

using protocol::DeviceError;

// The notices that report success of the operations the tool runs; every other OK box
// reports a failure, a warning or a stop.
bool IsCompletion(std::string_view text)
{
    return text == "読み込みが完了しました" || text == "書き込みが完了しました";
}

bool IsDeviceError(const std::string& text, std::initializer_list<DeviceError> errors)
{
    for (DeviceError error : errors)
        if (text == protocol::DeviceErrorMessages(error))
            return true;
    return false;
}

}  // namespace

int ExitStatusOfBox(const std::string& text, const std::string& caption)
{
    if (IsDeviceError(text, {DeviceError::PortOpenFailed}))
        return kExitPort;
    if (IsDeviceError(text, {DeviceError::PcModeEntryFailed, DeviceError::DeviceCalibrating,
                             DeviceError::DeviceBusyOrAsleep, DeviceError::DeviceAlarmActive}))
        return kExitPcMode;
    if (IsDeviceError(text, {DeviceError::CommunicationError, DeviceError::PcModeReleaseFailed}))
        return kExitCommunication;
    if (caption == "警告")
        return kExitRefused;
    // The temporary files, an export target and a file that failed while it was written.
    return kExitLocalFile;
}

std::string CommandLineText(std::string text)
{
    constexpr std::string_view button = "「PCモード解除」をクリックしてください。";
    for (std::size_t at; (at = text.find(button)) != std::string::npos;)
        text.replace(at, button.size(), "「quivo-cli pc-exit」を実行してください。");
    return text;
}

void ConsoleBoxes::Say(const std::string& text)
{
    status_ << "quivo-cli: " << settings_.command << ": " << text << "\n" << std::flush;
}

void ConsoleBoxes::Fail(const std::string& text, int exitStatus)
{
    Say(text);
    if (exitStatus_ == 0)
        exitStatus_ = exitStatus;
}

panel::BoxAnswer ConsoleBoxes::Ask(const std::string& question)
{
    if (settings_.yes)
        return panel::BoxAnswer::Yes;
    if (!settings_.interactive) {
        Fail(question + " — 確認が必要です。端末から実行するか --yes を付けて下さい", kExitRefused);
        return panel::BoxAnswer::No;
    }
    status_ << "quivo-cli: " << settings_.command << ": " << question << " [y/N] " << std::flush;
    std::string answer;
    std::getline(answers_, answer);
    if (answer == "y" || answer == "Y" || answer == "yes") {
        return panel::BoxAnswer::Yes;
    }
    Fail("中止しました。装置には何も送信していません。", kExitRefused);
    return panel::BoxAnswer::No;
}

panel::BoxAnswer ConsoleBoxes::Show(const std::string& text, const std::string& caption, panel::BoxButtons buttons)
{
    if (buttons == panel::BoxButtons::YesNo)
        return text == "開始しますか?" ? panel::BoxAnswer::Yes : Ask(text);
    if (IsCompletion(text)) {
        // A write reads the unit before and after; only the notice of what the command is
        // for is worth a line.
        if (!settings_.quiet && text == settings_.completion)
            Say(text);
        return panel::BoxAnswer::Ok;
    }
    // Every operation's stop notice begins so (operations/device_session.cpp); the exit
    // status then comes from the signal.
    if (std::string_view(text).starts_with("中断しました。")) {
        stopped_ = true;
        Say(CommandLineText(text));
        return panel::BoxAnswer::Ok;
    }
    const int status = ExitStatusOfBox(text, caption);
    std::string said = caption == "警告" ? "警告: " + text : CommandLineText(text);
    if (status == kExitPort && settings_.portProblem) {
        const std::string why = settings_.portProblem();
        if (!why.empty())
            said += "\n" + why;
    }
    Fail(said, status);
    return panel::BoxAnswer::Ok;
}

}  // namespace quivo::cli
