// What the program was started with, on POSIX: bytes as they are.
#include "platform/process/program_environment.h"

#include <cstdlib>

namespace quivo::platform {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

std::optional<std::string> EnvironmentValue(const char* name)
{
    if (const char* value = std::getenv(name))
        return value;
    return std::nullopt;
}

}  // namespace quivo::platform
