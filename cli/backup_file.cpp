// The write's backup of the unit's settings.
#include "cli/backup_file.h"

#include <ctime>
#include <filesystem>

namespace quivo::cli {
namespace {

// A folder full of names taken is somebody's doing, not chance: past this many the backup is
// refused instead.
constexpr int kNamesTried = 100;

std::string DatedStem()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("quivo-backup-") + stamp;
}

std::filesystem::path Utf8Path(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

}  // namespace

SavedBackup SaveDatedBackup(std::string_view text)
{
    const std::string stem = DatedStem();
    SavedBackup saved;
    for (int number = 1; number <= kNamesTried; ++number) {
        saved.path = stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + ".csv";
        saved.outcome = settings::CreateTextFile(saved.path, text);
        if (saved.outcome.result != settings::WriteResult::OpenFailed || saved.outcome.error != platform::kFileExists)
            break;
    }
    return saved;
}

bool SameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(Utf8Path(first), Utf8Path(second), error) && !error;
}

}  // namespace quivo::cli
