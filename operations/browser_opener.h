// What opens a written report: the system's browser.
#pragma once

#include <string>

namespace quivo::operations {

/// Opens a local file in the system's browser, as a file and never through a shell.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    /// False when the system could not open it.
    virtual bool Open(const std::string& path) = 0;
};

}  // namespace quivo::operations
