// What every system's local file shares: closing on the owner's end, and moving.
#include "platform/process/local_file.h"

#include <utility>

namespace quivo::platform {

LocalFile::LocalFile(LocalFile&& other) noexcept : native_(std::exchange(other.native_, -1)) {}

LocalFile& LocalFile::operator=(LocalFile&& other) noexcept
{
    if (this != &other) {
        Close();
        native_ = std::exchange(other.native_, -1);
    }
    return *this;
}

}  // namespace quivo::platform
