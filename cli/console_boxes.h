// Message boxes for the command line. The operations' own go-ahead (a question of kind
// GoAhead, "開始しますか?") is the command itself; any other question is asked on the
// terminal, answered by --yes, or refused when there is neither. A box that needs no answer is told by the outcome of
// its operation: a line on the status stream, "quivo-cli: COMMAND: text" ("quivo-cli: COMMAND: PORT: text" for the port
// and PC mode), and for a failure the exit status its kind stands for. An operation's stop notice is kept for the
// command, which tells what the whole command did.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "operations/message_boxes.h"
#include "operations/outcome.h"
#include "operations/progress_step.h"

namespace quivo::cli {

struct ConsoleSettings {
    std::string command;
    bool yes = false;          // --yes answers every question
    bool quiet = false;        // no completion notices
    bool interactive = false;  // a person is at the terminal to answer
};

class ConsoleBoxes : public operations::MessageBoxes {
public:
    ConsoleBoxes(ConsoleSettings settings, std::ostream& status, std::istream& answers)
        : settings_(std::move(settings)), status_(status), answers_(answers)
    {}
    operations::BoxAnswer Show(const std::string& text, const std::string& caption,
                               operations::BoxButtons buttons) override;
    /// An operation's go-ahead is the command itself; any other question is asked.
    operations::BoxAnswer Ask(operations::QuestionKind kind, const std::string& text, const std::string& caption,
                              operations::BoxButtons buttons) override;

    /// The port the command talks to, named in every message about the port or PC mode:
    /// with QUIVO_PORT or the only port present, the user did not name it.
    void SetPort(const std::string& port) { port_ = port; }
    /// Prints "quivo-cli: COMMAND: text" on the status stream.
    void Say(const std::string& text);
    /// Says `text` about the port: "quivo-cli: COMMAND: PORT: text".
    void SayOfPort(const std::string& text);
    /// Prints a line as it is (the verbose trace).
    void Line(const std::string& text);
    /// Shows how far a step has come, in its words, on one line rewritten in place; the next
    /// message ends that line first.
    void Progress(operations::ProgressStep step, int done, int total);
    /// Reports a failure of the tool's own (not a box of an operation) with its exit status.
    void Fail(const std::string& text, int exitStatus);
    /// Tells what an operation did: a failure with its exit status, a stop's notice kept for
    /// the command, and a completion only when it is the one the command is for.
    void Report(const operations::Outcome& outcome, bool tellCompletion = false);

    /// 0 while nothing failed; else the exit status of the first failure.
    int exitStatus() const { return exitStatus_; }
    bool failed() const { return exitStatus_ != 0; }
    /// The stop notice of the operation that stopped on a stop request; empty when none did.
    const std::string& stopNotice() const { return stopNotice_; }
    /// What the work record keeps as the command's message: the first failure's text when
    /// one failed, else the last line said or the completion of the operation the command
    /// is for (also under --quiet).
    const std::string& message() const { return failed() ? failure_ : said_; }

private:
    operations::BoxAnswer AskOnTerminal(const std::string& question);
    void EndProgress();
    std::string OfPort(const std::string& text) const;

    ConsoleSettings settings_;
    std::ostream& status_;
    std::istream& answers_;
    int exitStatus_ = 0;
    std::string stopNotice_;
    std::string failure_;
    std::string said_;
    std::string port_;
    bool progressOpen_ = false;
};

}  // namespace quivo::cli
