// Message boxes for the command line: questions are answered Yes (the command itself is
// the user's go-ahead); every other box is printed as a status line, so that standard
// output carries only what a command reads.
#pragma once

#include <ostream>
#include <string>

#include "message_boxes.h"

namespace quivo::cli {

class ConsoleBoxes : public panel::MessageBoxes {
public:
    explicit ConsoleBoxes(std::ostream& status) : status_(status) {}
    panel::BoxAnswer Show(const std::string& text, const std::string& caption, panel::BoxButtons buttons) override;

    /// True once a box other than a question or a completion notice was shown.
    bool failed() const { return failed_; }
    /// True once an operation told that it stopped on a stop request.
    bool stopped() const { return stopped_; }

private:
    std::ostream& status_;
    bool failed_ = false;
    bool stopped_ = false;
};

}  // namespace quivo::cli
