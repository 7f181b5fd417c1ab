// The name a save dialog proposes.
#include "operations/proposed_file_name.h"

#include <chrono>

#include "operations/job_file.h"
#include "operations/record_time.h"

namespace quivo::operations {

std::string FileNamePart(std::string_view text)
{
    constexpr std::string_view kRefused = "\\/:*?\"<>|";
    const std::size_t first = text.find_first_not_of(' ');
    // A text that is empty or made only of spaces gives an empty part, which the callers take to
    // mean no site.
    if (first == std::string_view::npos)
        return {};
    // Only the spaces at the two ends are trimmed: "  中央ビル " becomes "中央ビル". Tabs are kept here
    // and become "_" in the loop.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string part;
    for (const char c : text) {
        // Reading the character as unsigned lets the bytes of multibyte UTF-8 (0x80 and above)
        // pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        part += byte < 0x20 || byte == 0x7F || kRefused.find(c) != std::string_view::npos ? '_' : c;
    }
    return part;
}

// The day is built only from a time of at least ten characters. A shorter time gives a name
// without a day.
std::string ProposedFileName(std::string_view what, std::string_view site, std::string_view localTime,
                             std::string_view extension)
{
    // "2026-12-17T…": the year, the month and the day without their dashes.
    const std::string day = localTime.size() >= 10
                                ? std::string(localTime.substr(0, 4)) + std::string(localTime.substr(5, 2)) +
                                      std::string(localTime.substr(8, 2))
                                : std::string();
    const std::string place = FileNamePart(site);
    std::string name(what);
    // An empty place is left out together with its "_", so no double underscore appears.
    if (!place.empty())
        name += "_" + place;
    if (!day.empty())
        name += "_" + day;
    return name + "." + std::string(extension);
}

std::string ProposedFileNameNow(std::string_view what, std::string_view extension, std::string_view site)
{
    const std::string now = LocalTimeText(std::chrono::system_clock::now());
    // A given site is used when it still has characters after cleaning. Otherwise the job file is
    // read on each call, and an empty site is used when no job is open.
    if (!FileNamePart(site).empty())
        return ProposedFileName(what, site, now, extension);
    const OpenJob open = ReadOpenJob();
    return ProposedFileName(what, open.state == JobFileState::Open ? open.job.details.site : std::string(), now,
                            extension);
}

}  // namespace quivo::operations
