// The Japan Meteorological Agency's CSV form of a strong-motion record: header lines
// ("SITE CODE= ...", " SAMPLING RATE= 100Hz", " UNIT  = gal(cm/s/s)", "INITIAL TIME = 2000
// 10 06 13 30 10") up to a line " NS,EW,UD", then one row of three accelerations in gal per
// sample. The site line is Shift_JIS.
#pragma once

#include <string_view>

#include "preview/strong_motion_record.h"

namespace quivo::preview {

/// Reads the CSV form's bytes into `record` (all but its name). False with `fault` (its
/// line and reason; the caller names the file) when the bytes are no record in that form.
bool ParseJmaCsvRecord(std::string_view bytes, StrongMotionRecord& record, RecordFault& fault);

}  // namespace quivo::preview
