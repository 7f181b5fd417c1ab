// The unit's settings kept before a write.
#include "operations/dated_backup.h"

#include <ctime>

namespace quivo::operations {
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

}  // namespace

SavedBackup SaveDatedBackup(std::string_view text)
{
    const std::string stem = DatedStem();
    SavedBackup saved;
    for (int number = 1; number <= kNamesTried; ++number) {
        saved.path = stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + ".csv";
        saved.outcome = settings::CreateTextFile(saved.path, text);
        if (saved.outcome.result != platform::ReplaceResult::OpenFailed || saved.outcome.error != platform::kFileExists)
            break;
    }
    return saved;
}

}  // namespace quivo::operations
