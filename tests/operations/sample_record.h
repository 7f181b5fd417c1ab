// A record of the work record for the tests of its listings: the few fields a listing shows.
#pragma once

#include "operations/work_record.h"

namespace quivo::operations::testing {

/// A record of `operation` that succeeded, made at `time` through `port` in the job `job`.
inline WorkRecord SampleRecord(const char* time, const char* port, const char* job, const char* operation)
{
    WorkRecord record;
    record.time = time;
    record.program = "quivo";
    record.version = "1.0.0";
    record.port.name = port;
    record.job = job;
    record.operation = operation;
    record.ok = true;
    return record;
}

}  // namespace quivo::operations::testing
