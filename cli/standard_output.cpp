// The command's standard output, written as it goes.
#include "cli/standard_output.h"

#include <string_view>

#include "platform/process/standard_streams.h"

namespace quivo::cli {
namespace {

// Big enough that a listing goes out in few writes, small enough that memory stays flat.
constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

void StandardOutputBuffer::WriteOut(bool all)
{
    // Up to the last line feed, or everything when a line alone fills the piece.
    std::size_t end = all ? pending_.size() : pending_.rfind('\n') + 1;
    if (end == 0)
        end = pending_.size();
    if (error_ == 0)
        error_ = platform::WriteStandardOutput(std::string_view(pending_).substr(0, end));
    pending_.erase(0, end);
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (pending_.size() >= kPiece)
        WriteOut(false);
    return c;
}

std::streamsize StandardOutputBuffer::xsputn(const char* text, std::streamsize count)
{
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.size() >= kPiece)
        WriteOut(false);
    return count;
}

int StandardOutputBuffer::sync()
{
    WriteOut(true);
    return error_ == 0 ? 0 : -1;
}

int StandardOutputStream::Close()
{
    flush();
    const int closeError = platform::CloseStandardOutput();
    return buffer_.error() != 0 ? buffer_.error() : closeError;
}

}  // namespace quivo::cli
