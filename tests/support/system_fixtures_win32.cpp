// The fixtures on Windows: no FIFOs in the file system, no file size limit, and links only
// with a privilege (and none at all under Wine).
#include "tests/support/system_fixtures.h"

namespace quivo::testing {

const char* const kEndlessDevice = "NUL";

bool MakeFifo(const std::string&)
{
    return false;
}

bool MakeLink(const std::string&, const std::string&)
{
    return false;
}

std::unique_ptr<WriteLimit> LimitFileWrites(long)
{
    return nullptr;
}

}  // namespace quivo::testing
