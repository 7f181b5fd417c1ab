// The check that a backup the user names is not the very file being written.
#include "cli/backup_file.h"

#include <filesystem>

namespace quivo::cli {
namespace {

std::filesystem::path Utf8Path(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(Utf8Path(first), Utf8Path(second), error) && !error;
}

}  // namespace quivo::cli
