// Message boxes for the command line.
#include "cli/console_boxes.h"

#include "cli/exit_codes.h"

namespace quivo::cli {

// A progress line is written without a newline so it can be rewritten in place. Say, Line and
// AskOnTerminal call this before writing, so their text starts on a fresh line instead of running
// on after the progress.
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
    // Only the last text said is kept. message() returns it when nothing has failed.
    said_ = text;
}

std::string ConsoleBoxes::OfPort(const std::string& text) const
{
    // With no port set, the text goes out unchanged rather than with a leading ": ".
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

void ConsoleBoxes::Progress(operations::ProgressStep step, int done, int total)
{
    // "\r" moves back to the start of the line, so each call overwrites the last count. For
    // example, 3/10 leaves the line open, while 10/10 ends it here; EndProgress then adds no
    // second newline.
    status_ << "\r" << operations::ProgressStepWords(step) << " " << done << "/" << total << std::flush;
    progressOpen_ = done != total;
    if (!progressOpen_)
        status_ << "\n" << std::flush;
}

void ConsoleBoxes::Fail(const std::string& text, int exitStatus)
{
    Say(text);
    // Only the first failure sets the exit status and failure_. Later failures are still printed
    // but do not replace them.
    if (exitStatus_ == 0) {
        exitStatus_ = exitStatus;
        failure_ = text;
    }
}

operations::BoxAnswer ConsoleBoxes::AskOnTerminal(const std::string& question)
{
    // --yes is checked before interactive, so it answers even when no one is at the terminal.
    if (settings_.yes)
        return operations::BoxAnswer::Yes;
    if (!settings_.interactive) {
        Fail(question + " — 確認が必要です。端末から実行するか --yes を付けてください", kExitRefused);
        return operations::BoxAnswer::No;
    }
    EndProgress();
    status_ << "quivo-cli: " << settings_.command << ": " << question << " [y/N] " << std::flush;
    std::string answer;
    // At end of input getline leaves the answer empty, which counts as no. Only "y", "Y" and "yes"
    // agree; "YES" does not.
    std::getline(answers_, answer);
    if (answer == "y" || answer == "Y" || answer == "yes") {
        return operations::BoxAnswer::Yes;
    }
    Fail("中止しました。装置には何も送信していません。", kExitRefused);
    return operations::BoxAnswer::No;
}

operations::BoxAnswer ConsoleBoxes::Show(const std::string& text, const std::string&, operations::BoxButtons buttons)
{
    // A box with only OK needs no answer, so it returns Ok without printing anything.
    return buttons == operations::BoxButtons::Ok ? operations::BoxAnswer::Ok : AskOnTerminal(text);
}

operations::BoxAnswer ConsoleBoxes::Ask(operations::QuestionKind kind, const std::string& text, const std::string&,
                                        operations::BoxButtons)
{
    // The go-ahead is answered yes without asking.
    return kind == operations::QuestionKind::GoAhead ? operations::BoxAnswer::Yes : AskOnTerminal(text);
}

void ConsoleBoxes::Report(const operations::Outcome& outcome, bool tellCompletion)
{
    using enum operations::OutcomeKind;
    switch (outcome.kind) {
    case Done:
        // A write reads the unit before and after; only the notice of what the command is
        // for is worth a line.
        if (tellCompletion && !settings_.quiet)
            Say(outcome.text);
        else if (tellCompletion)
            said_ = outcome.text;
        return;
    case RefusedByUser:
        // Ask has said why and set the status.
        return;
    case RefusedByRule:
        Fail("警告: " + outcome.text, kExitRefused);
        return;
    case PortNotOpened:
        Fail(OfPort(outcome.text), kExitPort);
        return;
    case PcModeRefused:
        Fail(OfPort(outcome.text), kExitPcMode);
        return;
    case CommunicationError:
        Fail(OfPort(outcome.text), kExitCommunication);
        return;
    case LocalFileError:
        Fail(outcome.text, kExitLocalFile);
        return;
    case NotKept:
        Fail(OfPort(outcome.text), kExitDifferent);
        return;
    case Stopped:
        // The command tells what it did as a whole, and the exit status then comes from the
        // signal; unless the stop could not take the unit out of PC mode.
        if (outcome.error)
            Fail(OfPort(outcome.text), kExitCommunication);
        else
            stopNotice_ = said_ = outcome.text;
        return;
    }
}

}  // namespace quivo::cli
