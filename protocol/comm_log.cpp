// Writing the communication log, held exclusively while it is open, byte for byte.
#include "protocol/comm_log.h"

#include "platform/process/local_file.h"

namespace quivo::protocol {
namespace {

// Opens the log and takes it for this writer alone; not open when either fails. A link
// planted under the log's name is not followed, and anything but a regular file (a FIFO
// would hold the operation forever) is left alone.
platform::LocalFile OpenExclusive(platform::FileAccess access)
{
    platform::LocalFile log;
    log.Open(kCommLogName, access, platform::FileCreation::CreateIfMissing, platform::FileLinks::Refuse);
    return log;
}

}  // namespace

void ResetCommLog()
{
    // Cut only once the file is held, so that a log another writer holds stays as it is.
    platform::LocalFile log = OpenExclusive(platform::FileAccess::Write);
    if (log.IsOpen())
        log.Empty();
}

void AppendCommLog(std::string_view reply)
{
    platform::LocalFile log = OpenExclusive(platform::FileAccess::ReadWrite);
    if (log.IsOpen() && log.SeekToEnd() == 0)
        log.WriteAll(reply);
}

}  // namespace quivo::protocol
