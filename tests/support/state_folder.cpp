// The user's state folder pointed at a scratch folder for a test.
#include "tests/support/state_folder.h"

#include "platform/process/program_environment.h"

namespace quivo::testing {

ScratchStateFolder::ScratchStateFolder(const std::string& folder) : saved_(platform::EnvironmentValue(Variable()))
{
    SetEnvironmentValue(Variable(), folder.c_str());
}

ScratchStateFolder::~ScratchStateFolder()
{
    SetEnvironmentValue(Variable(), saved_ ? saved_->c_str() : nullptr);
}

}  // namespace quivo::testing
