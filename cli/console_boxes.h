// Message boxes for the command line. The operations' own go-ahead ("開始しますか?") is the
// command itself; any other question is asked on the terminal, answered by --yes, or
// refused when there is neither. Every other box becomes a line on the status stream,
// "quivo-cli: COMMAND: text", and a failure sets the exit status its kind stands for.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "message_boxes.h"

namespace quivo::cli {

struct ConsoleSettings {
    std::string command;
    bool yes = false;          // --yes answers every question
    bool quiet = false;        // no completion notices
    std::string completion;    // the one completion notice the command shows (none when empty)
    bool interactive = false;  // a person is at the terminal to answer
    /// Why the port did not open (missing, permission, busy), added to that message.
    std::function<std::string()> portProblem;
};

class ConsoleBoxes : public panel::MessageBoxes {
public:
    ConsoleBoxes(ConsoleSettings settings, std::ostream& status, std::istream& answers)
        : settings_(std::move(settings)), status_(status), answers_(answers)
    {
    }
    panel::BoxAnswer Show(const std::string& text, const std::string& caption, panel::BoxButtons buttons) override;

    /// Prints "quivo-cli: COMMAND: text" on the status stream.
    void Say(const std::string& text);
    /// Reports a failure of the tool's own (not a box of an operation) with its exit status.
    void Fail(const std::string& text, int exitStatus);

    /// 0 while nothing failed; else the exit status of the first failure.
    int exitStatus() const { return exitStatus_; }
    bool failed() const { return exitStatus_ != 0; }
    /// True once an operation told that it stopped on a stop request.
    bool stopped() const { return stopped_; }

private:
    panel::BoxAnswer Ask(const std::string& question);

    ConsoleSettings settings_;
    std::ostream& status_;
    std::istream& answers_;
    int exitStatus_ = 0;
    bool stopped_ = false;
};

/// The exit status an operation's failure box stands for.
int ExitStatusOfBox(const std::string& text, const std::string& caption);

/// An operation's text as the command line says it: the dialog's button to press becomes
/// the command to run.
std::string CommandLineText(std::string text);

}  // namespace quivo::cli
