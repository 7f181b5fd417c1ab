// The operations' temporary files, held for the whole round trip.
#include "settings/working_file.h"

#include "settings/settings_line.h"
#include "settings/text_file.h"

namespace quivo::settings {

bool WorkingFile::Open(const char* name)
{
    // A link planted under the name could point the write anywhere the user may write.
    return file_.Open(name, platform::FileAccess::ReadWrite, platform::FileCreation::CreateIfMissing,
                      platform::FileLinks::Refuse) == 0;
}

bool WorkingFile::Write(std::string_view text)
{
    written_ = ToDiskLineEnds(text);
    return file_.IsOpen() && file_.Empty() == 0 && file_.WriteAll(written_) == 0;
}

bool WorkingFile::ReadBack(std::vector<std::string>& lines)
{
    std::string bytes;
    if (!file_.IsOpen() || file_.SeekToStart() != 0 || file_.ReadToEnd(written_.size(), bytes) != 0 ||
        bytes != written_)
        return false;
    lines = SplitTextLines(bytes);
    return true;
}

}  // namespace quivo::settings
