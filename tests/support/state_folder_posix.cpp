// The state folder's variable on POSIX.
#include <cstdlib>

#include "tests/support/state_folder.h"

namespace quivo::testing {

const char* ScratchStateFolder::Variable()
{
    return "XDG_STATE_HOME";
}

void SetEnvironmentValue(const char* name, const char* value)
{
    if (value != nullptr)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

}  // namespace quivo::testing
