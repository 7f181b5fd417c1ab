// The operations' temporary files, held for the whole round trip.
#include "working_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "file_access.h"
#include "settings_file.h"
#include "text_file.h"

namespace quivo::settings {

WorkingFile::~WorkingFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool WorkingFile::Open(const char* name)
{
    int error = 0;
    // A link planted under the name could point the write anywhere the user may write.
    fd_ = OpenRegularLocked(name, O_RDWR | O_CREAT | O_NOFOLLOW, 0666, error);
    return fd_ >= 0;
}

bool WorkingFile::Write(std::string_view text)
{
    int error = 0;
    written_ = ToDiskLineEnds(text);
    return fd_ >= 0 && ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0 && WriteAll(fd_, written_, error);
}

bool WorkingFile::ReadBack(std::vector<std::string>& lines)
{
    int error = 0;
    std::string bytes;
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0 || !ReadToEnd(fd_, written_.size(), bytes, error) ||
        bytes != written_)
        return false;
    lines = SplitTextLines(bytes);
    return true;
}

}  // namespace quivo::settings
