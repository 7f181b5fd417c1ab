// Texts cross into Win32 as UTF-16 and come back as UTF-8, the core's encoding.
#include "ui/win32/wide_text.h"

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {

std::wstring Widen(std::string_view utf8)
{
    return platform::Utf16FromUtf8(utf8).value_or(std::wstring{});
}

std::string Narrow(std::wstring_view utf16)
{
    return platform::Utf8FromUtf16(utf16);
}

}  // namespace quivo::ui
