// Open problems in the words of Windows: its own message for each error code, in the
// user's language.
#include <windows.h>

#include <array>
#include <string>

#include "platform/system_text/system_texts.h"
#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {

std::string PermissionProblemText()
{
    return "ポートを開く権限がありません";
}

std::string SystemErrorText(int error)
{
    std::array<wchar_t, 512> message{};
    // The user's display language first; where Windows has no text in it, its own choice.
    DWORD length = 0;
    for (const DWORD language : {static_cast<DWORD>(::GetUserDefaultUILanguage()), DWORD{0}}) {
        length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                  static_cast<DWORD>(error), language, message.data(),
                                  static_cast<DWORD>(message.size()), nullptr);
        if (length > 0)
            break;
    }
    // The system's messages end in a line break, which would break the line they go into.
    while (length > 0 && (message[length - 1] == L'\r' || message[length - 1] == L'\n' || message[length - 1] == L' '))
        --length;
    if (length == 0)
        return "エラー " + std::to_string(error);
    return Utf8FromUtf16(std::wstring_view(message.data(), length));
}

// FormatMessageW is asked in the user's language at every call.
void UseTheUsersLanguageForSystemTexts() {}

}  // namespace quivo::platform
