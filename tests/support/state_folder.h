// The user's state folder pointed at a scratch folder for the life of a test, so that the
// work record the operations append to is the test's own and never the user's.
#pragma once

#include <optional>
#include <string>

namespace quivo::testing {

/// Points this process (and the programs it starts) at `folder` as the base of the state
/// folder: XDG_STATE_HOME on POSIX, LOCALAPPDATA on Windows. Puts the variable back as it
/// was when it goes.
class ScratchStateFolder {
public:
    explicit ScratchStateFolder(const std::string& folder);
    ~ScratchStateFolder();
    ScratchStateFolder(const ScratchStateFolder&) = delete;
    ScratchStateFolder& operator=(const ScratchStateFolder&) = delete;

    /// The name of the variable that names the base: "XDG_STATE_HOME", "LOCALAPPDATA".
    static const char* Variable();

private:
    std::optional<std::string> saved_;
};

/// Sets (or with null, removes) an environment variable of this process; UTF-8.
void SetEnvironmentValue(const char* name, const char* value);

}  // namespace quivo::testing
