// The words of open problems that depend on the system the program runs on.
#pragma once

#include <string>

namespace quivo::platform {

/// What a user who may not open the port can do about it.
std::string PermissionProblemText();

/// The system's own description of one of its error codes (errno, or GetLastError on
/// Windows), in the user's language where the system has it.
std::string SystemErrorText(int error);

/// Has SystemErrorText speak the user's language from here on (POSIX: the C library's
/// message catalogue for the locale's messages, in UTF-8). Call once at start, before any
/// thread is started.
void UseTheUsersLanguageForSystemTexts();

}  // namespace quivo::platform
