// The work record's rules on every system: plain names and lines of one line, the bounded wait
// for the append lock, a line written whole under it and none past the size limit, and
// complete lines only on reading, a piece at a time.
#include "platform/process/record_file.h"

#include <thread>
#include <utility>
#include <vector>

#include "platform/process/record_file_steps.h"
#include "platform/serial/deadline.h"
#include "platform/system_text/system_texts.h"

namespace quivo::platform {
namespace record_steps {
namespace {

// A name in the state folder itself on every system: no folder part, no Windows stream part.
bool IsPlainName(std::string_view name)
{
    constexpr std::string_view kNotInAName("/\\:\0", 4);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kNotInAName) == std::string_view::npos;
}

}  // namespace

int PlaceOf(const std::string& name, std::string& folder, std::string& path)
{
    if (!IsPlainName(name))
        return kInvalidRecordArgument;
    if (const int error = StateFolder(folder))
        return error;
    path = folder + kFolderSeparator + name;
    return 0;
}

RecordOutcome OutcomeOf(int error, std::string path)
{
    return {error, error == 0 ? std::string() : SystemErrorText(error), std::move(path)};
}

}  // namespace record_steps

namespace {

using record_steps::OutcomeOf;
using record_steps::PlaceOf;
using record_steps::RecordUse;

// How often a held lock is tried again. Neither system waits for a file lock with a time limit
// (flock has none, and LockFileEx only through overlapped I/O), so the wait is a series of tries.
constexpr std::chrono::milliseconds kLockRetry{10};

int LockWithin(LocalFile& record, std::chrono::milliseconds limit)
{
    const Deadline deadline(limit);
    for (;;) {
        const int error = record_steps::TryLockRecord(record);
        if (error != kRecordBusy || deadline.Passed())
            return error;
        std::this_thread::sleep_for(kLockRetry);
    }
}

// Under the lock, so that no other append of ours is under way: a record that does not end in a
// line feed was left with a cut line, which is ended before this one.
int WriteLine(LocalFile& record, std::string_view line, std::uint64_t sizeLimit)
{
    std::uint64_t size = 0;
    bool ends = true;
    if (const int error = record_steps::RecordEnd(record, size, ends))
        return error;
    if (size >= sizeLimit)
        return kFileTooLarge;
    std::string bytes = ends ? "" : "\n";
    bytes.append(line);
    bytes += '\n';
    // One write of the whole line; only a short write is followed by another, and the lock
    // keeps any other append from coming between the two.
    return record.WriteAll(bytes);
}

// The complete lines of `record` from its current position, a piece at a time. `pending` holds
// the start of a line not ended yet; one past the limit is dropped and its rest passed over.
int GiveLines(LocalFile& record, const std::function<void(std::string_view)>& give)
{
    constexpr std::size_t kPiece = 64 * 1024;
    std::string pending;
    bool passingOver = false;
    std::vector<char> piece(kPiece);
    for (;;) {
        std::size_t got = 0;
        if (const int error = record.ReadSome(piece.data(), piece.size(), got))
            return error;
        if (got == 0)
            return 0;
        std::string_view bytes(piece.data(), got);
        for (std::size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
            if (!passingOver && pending.size() + end <= kRecordLineLimit) {
                pending.append(bytes.substr(0, end));
                give(pending);
            }
            pending.clear();
            passingOver = false;
            bytes.remove_prefix(end + 1);
        }
        if (!passingOver && pending.size() + bytes.size() <= kRecordLineLimit)
            pending.append(bytes);
        else {
            pending.clear();
            passingOver = true;
        }
    }
}

}  // namespace

RecordOutcome AppendRecordLine(const std::string& name, std::string_view line, std::chrono::milliseconds lockLimit,
                               std::uint64_t sizeLimit)
{
    if (line.find('\n') != std::string_view::npos)
        return OutcomeOf(kInvalidRecordArgument, {});
    std::string folder, path;
    if (const int error = PlaceOf(name, folder, path))
        return OutcomeOf(error, path);
    LocalFile record;
    if (const int error = record_steps::OpenRecord(folder, name, RecordUse::Append, record))
        return OutcomeOf(error, path);
    if (const int error = LockWithin(record, lockLimit))
        return OutcomeOf(error, path);
    const int error = WriteLine(record, line, sizeLimit);
    record_steps::UnlockRecord(record);
    const int closeError = record.Close();
    return OutcomeOf(error != 0 ? error : closeError, path);
}

RecordOutcome ReadRecordLines(const std::string& name, const std::function<void(std::string_view line)>& line)
{
    std::string folder, path;
    if (const int error = PlaceOf(name, folder, path))
        return OutcomeOf(error, path);
    LocalFile record;
    if (const int error = record_steps::OpenRecord(folder, name, RecordUse::Read, record))
        return OutcomeOf(error, path);
    return OutcomeOf(record.IsOpen() ? GiveLines(record, line) : 0, path);
}

RecordNames ListRecordFiles()
{
    std::string folder;
    if (const int error = record_steps::StateFolder(folder))
        return {OutcomeOf(error, {}), {}};
    RecordNames listed{OutcomeOf(0, folder), {}};
    listed.outcome = OutcomeOf(record_steps::ListFolder(folder, listed.names), folder);
    return listed;
}

}  // namespace quivo::platform
