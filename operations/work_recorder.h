// How a program keeps the user's work record: each operation on a unit appended when it
// ends, from the facts the operation gave and its outcome, without ever holding up or
// failing the operation itself.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "operations/work_record.h"

namespace quivo::operations {

/// What the system knows of the port `name` now; the name alone when it knows nothing.
RecordedPort DescribeRecordedPort(const std::string& name);

/// `facts` as an operation left them (operation, values, test), completed with the time now,
/// the program and its version, the port, whether the operation went to its end, the message
/// that told its outcome, and the open job with its unit, when one is open.
WorkRecord CompletedRecord(WorkRecord facts, bool ok, const std::string& message, const std::string& portName,
                           const std::string& program);

/// The record of one program run. Any thread may call, one call at a time.
class WorkRecorder {
public:
    /// `program` as the record names it: "quivo", "quivo-cli".
    explicit WorkRecorder(std::string program) : program_(std::move(program)) {}

    const std::string& program() const { return program_; }

    /// Appends `record`. Returns what to tell the user when it could not be written and
    /// nothing was told yet in this run; nothing otherwise. The wait for other writers is
    /// bounded, so the caller is held up for a moment at most.
    std::optional<std::string> Append(const WorkRecord& record);

    /// The dialogs' way: runs `operation` with a facts collector in `context` and records
    /// it, with the values the unit held before a write when a read of the same port (or a
    /// write that went through) told them since the dialog opened. An operation that ended
    /// before it came to the unit (No to its question, a broken rule) leaves no record. A
    /// record that cannot be written is shown once, in a box under "作業記録".
    Outcome Run(const std::function<Outcome(DialogContext&)>& operation, DialogContext& context);

private:
    std::string program_;
    bool failureTold_ = false;
    std::map<std::string, settings::SettingsValues> known_;  // by port name
};

}  // namespace quivo::operations
