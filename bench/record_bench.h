// The measurement of a strong-motion record timed: a ten-minute, three-component, 100 Hz
// record written in the agency's CSV form, read, measured by the agency's method and followed
// through the real-time intensity course, as the command line and the preview do.
#pragma once

namespace quivo::bench {

/// Runs the record's measurement `repeat` times and prints each run's stages, CPU and peak
/// memory, then the memory of an hour-long record beside the ten-minute one. Returns 0 when
/// every run measured the record in under a second, 1 when one did not.
int RunRecordBench(int repeat);

}  // namespace quivo::bench
