// The state folder's variable on Windows.
#include <windows.h>

#include "platform/system_text/wide_text_win32.h"
#include "tests/support/state_folder.h"

namespace quivo::testing {

const char* ScratchStateFolder::Variable()
{
    return "LOCALAPPDATA";
}

void SetEnvironmentValue(const char* name, const char* value)
{
    const std::optional<std::wstring> wideValue = value ? platform::Utf16FromUtf8(value) : std::nullopt;
    ::SetEnvironmentVariableW(platform::Utf16FromUtf8(name).value().c_str(), wideValue ? wideValue->c_str() : nullptr);
}

}  // namespace quivo::testing
