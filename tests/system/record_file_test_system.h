// What the shared work record tests ask of the system they run on: its environment, another
// program's hold on a record, and writer programs let go at the same moment. Each system's
// test file of the record (record_file_posix_test.cpp, record_file_win32_test.cpp) has them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/record_file.h"

namespace quivo::platform::record_test {

/// The variable that names where the state folder lies, and the state folder's name there.
extern const char* const kStateBaseVariable;
extern const char* const kStateFolderName;

/// Sets the environment variable `name` to `value` (UTF-8) as EnvironmentValue reads it; null
/// removes it.
void SetEnvironment(const char* name, const char* value);

/// The append lock of the record file at `path` (UTF-8), held as another program's append
/// holds it, until destroyed.
class HeldLock {
public:
    virtual ~HeldLock() = default;
};
/// Null when the lock could not be taken.
std::unique_ptr<HeldLock> HoldAppendLock(const std::string& path);

/// Every line ReadRecordLines gives of the record file `name`, with its outcome.
struct ReadLines {
    RecordOutcome outcome;
    std::vector<std::string> lines;
};
inline ReadLines ReadAllLines(const std::string& name)
{
    ReadLines read;
    read.outcome = ReadRecordLines(name, [&](std::string_view line) { read.lines.emplace_back(line); });
    return read;
}

/// The record the writer programs append to.
inline constexpr const char* kWritersRecord = "writers.jsonl";

/// The `n`th line of writer `writer`: from a few bytes to more than two pages long, so that a
/// line cut or mixed with another shows.
inline std::string WriterLine(int writer, int n)
{
    const std::size_t fill = static_cast<std::size_t>(writer * 1237 + n * 389) % 9000;
    return "{\"writer\":" + std::to_string(writer) + ",\"line\":" + std::to_string(n) + ",\"fill\":\"" +
           std::string(fill, static_cast<char>('a' + writer)) + "\"}";
}

/// Starts `writers` programs and lets them go together, each appending its lines 0 to
/// `lines` - 1 (WriterLine) to kWritersRecord; true when every one appended all of its lines.
bool RunWriterPrograms(int writers, int lines);

}  // namespace quivo::platform::record_test
