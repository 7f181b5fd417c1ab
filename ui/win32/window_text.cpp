// Reading a window's text, and what a one-line control shows of a text the core keeps.
#include "ui/win32/window_text.h"

#include <algorithm>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {

std::wstring WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

std::wstring ComboEntryText(HWND list, int position)
{
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(position), 0);
    if (length == CB_ERR)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::wstring ShownText(std::string_view text)
{
    std::wstring shown = platform::Utf16FromUtf8(text).value_or(L"");
    std::erase_if(shown, [](wchar_t c) { return c == L'\n' || c == L'\r'; });
    return shown;
}

}  // namespace quivo::ui
