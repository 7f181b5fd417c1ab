// What the program was started with: its arguments and its environment, as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quivo::platform {

/// The arguments after the program's name, as UTF-8. POSIX: argv as given. Windows: taken
/// from the wide command line, as argv there holds the arguments in the ANSI code page,
/// where a name like 設定.csv is lost.
std::vector<std::string> ProgramArguments(int argc, char** argv);

/// The value of the environment variable `name` as UTF-8; nothing when it is not set.
std::optional<std::string> EnvironmentValue(const char* name);

}  // namespace quivo::platform
