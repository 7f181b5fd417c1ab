// Shift_JIS to UTF-8 through code page 932, one character at a time, so that a byte the
// code page rejects is replaced alone and the rest of the text survives, as iconv does it.
#include "platform/system_text/shift_jis_text.h"

#include <windows.h>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {
namespace {

constexpr UINT kShiftJis = 932;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A lead byte and its trail, or one byte alone.
std::size_t CharacterLength(std::string_view text)
{
    return ::IsDBCSLeadByteEx(kShiftJis, static_cast<BYTE>(text[0])) && text.size() > 1 ? 2 : 1;
}

}  // namespace

std::string Utf8FromShiftJis(std::string_view text)
{
    std::string utf8;
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        wchar_t wide[2];
        const int converted =
            ::MultiByteToWideChar(kShiftJis, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(length), wide, 2);
        const bool cutShort = length == 1 && ::IsDBCSLeadByteEx(kShiftJis, static_cast<BYTE>(text[0]));
        if (converted > 0 && !cutShort) {
            utf8 += Utf8FromUtf16(std::wstring_view(wide, static_cast<std::size_t>(converted)));
            text.remove_prefix(length);
        } else {
            // Only the lead byte is lost: the byte after it may start a character of its own.
            utf8 += kReplacement;
            text.remove_prefix(1);
        }
    }
    return utf8;
}

}  // namespace quivo::platform
