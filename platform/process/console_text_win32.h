// UTF-8 text onto a Windows console, which shows UTF-16 right whatever its code page is.
#pragma once

#include <windows.h>

#include <streambuf>
#include <string>
#include <string_view>

namespace quivo::platform {

/// Writes UTF-8 text to `console` with WriteConsoleW; bytes that are no valid UTF-8 go as
/// they are. 0, or the error code.
int WriteConsoleText(HANDLE console, std::string_view text);

/// A stream buffer that writes to a console at every flush (std::cerr flushes at every
/// output). A character cut between two writes waits for its last bytes.
class ConsoleStreamBuffer : public std::streambuf {
public:
    explicit ConsoleStreamBuffer(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    HANDLE console_;
    std::string pending_;
};

}  // namespace quivo::platform
