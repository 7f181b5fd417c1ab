// One component file of a K-NET or KiK-net strong-motion record in the networks' ASCII
// form: 17 header lines ("Station Code", "Record Time", "Sampling Freq(Hz)  100Hz",
// "Scale Factor  3920(gal)/6182761", ...), then the instrument's counts, eight to a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "preview/strong_motion_record.h"

namespace quivo::preview {

struct KnetComponent {
    std::string station;                // "TTR009"
    std::string start;                  // the record time: "2000-10-06 13:30:18"
    double rate = 0;                    // samples per second
    std::vector<double> accelerations;  // gal, the component's mean removed
};

/// True when `bytes` begin as the networks' ASCII form does ("Origin Time").
bool LooksLikeKnetText(std::string_view bytes);

/// Reads one component file's bytes: counts times the scale factor, less their mean (the
/// counts carry the instrument's offset). False with `fault` (its line and reason; the
/// caller names the file) when the bytes are no component in that form.
bool ParseKnetComponent(std::string_view bytes, KnetComponent& component, RecordFault& fault);

}  // namespace quivo::preview
