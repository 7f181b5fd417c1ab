// Open problems in the words of a POSIX system.
#include <libintl.h>

#include <clocale>
#include <system_error>

#include "platform/system_text/system_texts.h"

namespace quivo::platform {

// Permission is the usual trouble on a fresh Linux installation: serial devices belong to
// the dialout group, and a new group membership counts only from the next login.
std::string PermissionProblemText()
{
    return "ポートを開く権限がありません(dialout グループに入っていますか? "
           "sudo usermod -aG dialout $USER の後、ログインし直してください)";
}

std::string SystemErrorText(int error)
{
    return std::generic_category().message(error);
}

// Only the messages follow the user's locale: numbers and character classes stay those of
// the C locale the rest of the program is written for. The catalogue's texts come in UTF-8,
// as every other text of the program, whatever the locale's own character set.
void UseTheUsersLanguageForSystemTexts()
{
    std::setlocale(LC_MESSAGES, "");
    ::bind_textdomain_codeset("libc", "UTF-8");
}

}  // namespace quivo::platform
