// UTF-8 text onto a Windows console.
#include "platform/process/console_text_win32.h"

#include <optional>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {
namespace {

// How many bytes at the end of `text` begin a character whose other bytes have not come yet.
std::size_t UnfinishedTail(std::string_view text)
{
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back for the lead
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

int WriteConsoleText(HANDLE console, std::string_view text)
{
    const std::optional<std::wstring> wide = Utf16FromUtf8(text);
    if (!wide) {
        DWORD written = 0;
        return ::WriteFile(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
                   ? 0
                   : static_cast<int>(::GetLastError());
    }
    std::wstring_view left = *wide;
    while (!left.empty()) {
        DWORD written = 0;
        if (!::WriteConsoleW(console, left.data(), static_cast<DWORD>(left.size()), &written, nullptr) || written == 0)
            return static_cast<int>(::GetLastError());
        left.remove_prefix(written);
    }
    return 0;
}

ConsoleStreamBuffer::int_type ConsoleStreamBuffer::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
}

std::streamsize ConsoleStreamBuffer::xsputn(const char* text, std::streamsize count)
{
    pending_.append(text, static_cast<std::size_t>(count));
    return count;
}

int ConsoleStreamBuffer::sync()
{
    const std::size_t ready = pending_.size() - UnfinishedTail(pending_);
    const int error = WriteConsoleText(console_, std::string_view(pending_).substr(0, ready));
    pending_.erase(0, ready);
    return error == 0 ? 0 : -1;
}

}  // namespace quivo::platform
