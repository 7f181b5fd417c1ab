// The command's standard output as a stream that writes as it goes, so that a long reading
// (the work record listed) never has to be held whole, and whose first failure is kept.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace quivo::cli {

/// Collects what is put on it and writes it to standard output in pieces of whole lines, so
/// that a console is given no character cut in two; all that is left at a flush. After a
/// failed write nothing more is written.
class StandardOutputBuffer : public std::streambuf {
public:
    /// 0, or the system's error code of the first write that failed.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void WriteOut(bool all);

    std::string pending_;
    int error_ = 0;
};

/// Standard output as an ostream over StandardOutputBuffer.
class StandardOutputStream : public std::ostream {
public:
    StandardOutputStream() : std::ostream(&buffer_) {}
    /// Writes what is left and ends the output; 0, or the first failure's error code.
    int Close();

private:
    StandardOutputBuffer buffer_;
};

}  // namespace quivo::cli
