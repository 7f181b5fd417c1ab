// How a program keeps the user's work record.
#include "operations/work_recorder.h"

#include <chrono>

#include "operations/device_session.h"
#include "operations/job_file.h"
#include "operations/record_time.h"
#include "platform/ports/ports.h"
#include "quivo_version.h"

namespace quivo::operations {
namespace {

// The device's own words for itself, as the system has them.
std::string DeviceWords(const platform::SerialPortInfo& info)
{
    if (info.manufacturer.empty() || info.product.empty())
        return info.manufacturer + info.product;
    return info.manufacturer + " " + info.product;
}

std::string FailureText(const platform::RecordOutcome& outcome)
{
    const std::string where = outcome.path.empty() ? "作業記録" : "作業記録 " + outcome.path;
    return where + " に書き込めませんでした: " + outcome.text;
}

}  // namespace

RecordedPort DescribeRecordedPort(const std::string& name)
{
    for (const platform::SerialPortInfo& info : platform::DescribeSerialPorts())
        if (info.path == name)
            return {name, DeviceWords(info), info.vendorId, info.productId, info.serialNumber};
    return {name, {}, {}, {}, {}};
}

WorkRecord CompletedRecord(WorkRecord facts, bool ok, const std::string& message, const std::string& portName,
                           const std::string& program)
{
    facts.time = LocalTimeText(std::chrono::system_clock::now());
    facts.program = program;
    facts.version = kQuivoVersion;
    facts.port = DescribeRecordedPort(portName);
    facts.ok = ok;
    facts.message = message;
    StampOpenJob(facts);
    return facts;
}

std::optional<std::string> WorkRecorder::Append(const WorkRecord& record)
{
    const platform::RecordOutcome outcome = AppendWorkRecord(record);
    if (outcome.error == 0 || failureTold_)
        return std::nullopt;
    failureTold_ = true;
    return FailureText(outcome);
}

Outcome WorkRecorder::Run(const std::function<Outcome(DialogContext&)>& operation, DialogContext& context)
{
    const std::string portName = context.unit.PortName();
    WorkRecord facts;
    if (const auto known = known_.find(portName); known != known_.end())
        facts.before = known->second;
    context.record = &facts;
    const Outcome outcome = operation(context);
    context.record = nullptr;
    if (facts.operation.empty())
        return outcome;

    // What the unit holds now, as far as this dialog knows: what it read, or what it wrote
    // to its end; a write that ended part way leaves it unknown.
    if (facts.values && outcome.Done())
        known_[portName] = *facts.values;
    else if (facts.sent && outcome.Done())
        known_[portName] = *facts.sent;
    else if (facts.sent)
        known_.erase(portName);

    if (const auto failure =
            Append(CompletedRecord(std::move(facts), outcome.Done(), outcome.text, portName, program_)))
        context.boxes.Show(*failure, "作業記録", BoxButtons::Ok);
    return outcome;
}

}  // namespace quivo::operations
