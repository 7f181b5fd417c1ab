// Message boxes for the command line.
#include "cli/console_boxes.h"

#include <string_view>

#include "protocol/device_error_messages.h"
#include "cli/exit_codes.h"

namespace quivo::cli {
namespace {

using protocol::DeviceError;

// The notices that report success of the operations the tool runs; every other OK box
// reports a failure, a warning or a stop.
bool IsCompletion(std::string_view text)
{
    return text == "読み込みが完了しました" || text == "書き込みが完了しました";
}

// A fixed message may be followed by lines of its own (why a port did not open).
bool IsDeviceError(const std::string& text, std::initializer_list<DeviceError> errors)
{
    for (DeviceError error : errors) {
        const std::string message = protocol::DeviceErrorMessages(error);
        if (text == message || text.starts_with(message + "\n"))
            return true;
    }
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
    struct Wording {
        std::string_view dialog;
        std::string_view commandLine;
    };
    constexpr Wording wordings[] = {
        {"「PCモード解除」をクリックしてください。", "「quivo-cli pc-exit」を実行してください。"},
        {"読み込んだ値はパネルに反映していません。", "読み込んだ値は出力していません。"},
        {"設定値はパネルに反映しましたが、履歴は読み込んでいません。",
         "履歴は読み込んでいません。読み込んだ設定値も出力していません。"},
    };
    for (const Wording& wording : wordings)
        for (std::size_t at; (at = text.find(wording.dialog)) != std::string::npos;)
            text.replace(at, wording.dialog.size(), wording.commandLine);
    return text;
}

void ConsoleBoxes::EndProgress()
{
    if (progressOpen_)
        status_ << "\n";
    progressOpen_ = false;
}

void ConsoleBoxes::Say(const std::string& text)
{
    EndProgress();
    status_ << "quivo-cli: " << settings_.command << ": " << text << "\n" << std::flush;
}

std::string ConsoleBoxes::OfPort(const std::string& text) const
{
    return port_.empty() ? text : port_ + ": " + text;
}

void ConsoleBoxes::SayOfPort(const std::string& text)
{
    Say(OfPort(text));
}

void ConsoleBoxes::Line(const std::string& text)
{
    EndProgress();
    status_ << text << "\n" << std::flush;
}

void ConsoleBoxes::Progress(const std::string& step, int done, int total)
{
    status_ << "\r" << step << " " << done << "/" << total << std::flush;
    progressOpen_ = done != total;
    if (!progressOpen_)
        status_ << "\n" << std::flush;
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
    EndProgress();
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
    if (buttons != panel::BoxButtons::Ok)
        return text == "開始しますか?" ? panel::BoxAnswer::Yes : Ask(text);
    if (IsCompletion(text)) {
        // A write reads the unit before and after; only the notice of what the command is
        // for is worth a line.
        if (!settings_.quiet && text == settings_.completion)
            Say(text);
        return panel::BoxAnswer::Ok;
    }
    // Every operation's stop notice begins so (operations/device_session.cpp); the command
    // tells what it did as a whole, and the exit status then comes from the signal.
    if (std::string_view(text).starts_with("中断しました。")) {
        stopNotice_ = text;
        return panel::BoxAnswer::Ok;
    }
    const int status = ExitStatusOfBox(text, caption);
    if (caption == "警告")
        Fail("警告: " + text, status);
    else if (status == kExitPort || status == kExitPcMode || status == kExitCommunication)
        Fail(OfPort(CommandLineText(text)), status);
    else
        Fail(CommandLineText(text), status);
    return panel::BoxAnswer::Ok;
}

}  // namespace quivo::cli
