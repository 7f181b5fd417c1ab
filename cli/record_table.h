// The table quivo-cli preview prints for several strong-motion records: each record's
// intensity, and when each output would first switch on under the settings.
#pragma once

#include <string>
#include <vector>

#include "preview/behaviour_model.h"
#include "preview/record_measurement.h"

namespace quivo::cli {

struct RecordRow {
    preview::RecordMeasurement measurement;
    preview::Timeline timeline;  // the settings' timeline under the record's real-time course
};

/// The table, a line a record under a line of headings, its columns aligned for a terminal
/// (a Japanese character two columns wide), and a line that says what the times are.
std::string RecordTable(const std::vector<RecordRow>& rows);

}  // namespace quivo::cli
