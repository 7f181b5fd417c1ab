// The standard streams of a command-line program, the same bytes on every system: UTF-8
// text, line feeds as they are, and a failed write of the output seen.
#pragma once

#include <string_view>

namespace quivo::platform {

/// Call first in main, before anything is opened and before anything is written.
/// POSIX: a standard descriptor the program was started without (`quivo-cli read >&-`) is
/// taken by /dev/null, so that the port, the log or a temporary file never gets its number
/// and output is never written into one of them.
/// Windows: standard output and error are binary, so a line feed stays one byte; standard
/// error at a console is written as UTF-16 (WriteConsoleW), which shows the UTF-8 text right
/// whatever the console's code page is. Redirected to a file or pipe, the bytes go as they are.
void PrepareStandardStreams();

enum class StandardStream { Input, Output, Error };

/// True when the stream is a terminal (POSIX) or a console (Windows), where a person reads.
bool IsTerminal(StandardStream stream);

/// Writes all of `text` to standard output. Returns 0, or the error code of the failure
/// (EBADF or ERROR_INVALID_HANDLE when there is text and the program was started without
/// output). On a Windows console each write is converted whole: text cut inside a character
/// shows that character wrong.
int WriteStandardOutput(std::string_view text);

/// Ends the output once it is all written: on POSIX it is closed, as a file system may report
/// a failed write only on close; on Windows WriteFile has reported it. 0, or the error code.
int CloseStandardOutput();

}  // namespace quivo::platform
