// The steps of a replace that are the same on every system.
#include "platform/process/file_replace_steps.h"

namespace quivo::platform {

int CompleteNewFile(LocalFile& file, std::string_view bytes)
{
    int error = file.WriteAll(bytes);
    if (error == 0)
        error = file.Sync();
    const int closed = file.Close();
    return error != 0 ? error : closed;
}

ReplaceOutcome RewriteInPlace(LocalFile& held, std::string_view bytes)
{
    int error = held.Empty();
    if (error == 0)
        error = held.WriteAll(bytes);
    if (error == 0)
        error = held.Sync();
    if (error != 0)
        return {ReplaceResult::WriteFailed, error};
    return {};
}

}  // namespace quivo::platform
