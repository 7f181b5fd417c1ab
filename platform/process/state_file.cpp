// Small files of the state folder held whole: the naming and outcomes every system shares.
#include "platform/process/state_file.h"

#include "platform/process/record_file_steps.h"

namespace quivo::platform {

using record_steps::OutcomeOf;
using record_steps::PlaceOf;

// PlaceOf resolves the folder and the full path, and the path goes into every outcome.
// PlaceNewFile is given the plain name, not the path.
RecordOutcome PlaceStateFile(const std::string& name, std::string_view bytes)
{
    std::string folder, path;
    if (const int error = PlaceOf(name, folder, path))
        return OutcomeOf(error, path);
    return OutcomeOf(record_steps::PlaceNewFile(folder, name, bytes), path);
}

// OpenRecord returns 0 and leaves `file` closed when the folder or the file is missing, so that
// case gives a success outcome with `present` false and no bytes.
StateFileContent ReadStateFile(const std::string& name, std::size_t limit)
{
    std::string folder, path;
    StateFileContent content;
    if (const int error = PlaceOf(name, folder, path)) {
        content.outcome = OutcomeOf(error, path);
        return content;
    }
    LocalFile file;
    int error = record_steps::OpenRecord(folder, name, record_steps::RecordUse::Read, file);
    // A file that opens but is not a regular file is still open here, so `present` can be true
    // while the outcome carries kNotRegularFile.
    content.present = file.IsOpen();
    if (error == 0 && content.present)
        error = file.ReadToEnd(limit, content.bytes);
    content.outcome = OutcomeOf(error, path);
    return content;
}

// RemoveFile reports a missing folder as kNoSuchStateFile, just like a missing file.
RecordOutcome RemoveStateFile(const std::string& name)
{
    std::string folder, path;
    if (const int error = PlaceOf(name, folder, path))
        return OutcomeOf(error, path);
    return OutcomeOf(record_steps::RemoveFile(folder, name), path);
}

}  // namespace quivo::platform
