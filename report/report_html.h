// The commissioning report "設定報告書" as one self-contained HTML page: UTF-8, its styles
// inside, no script and nothing fetched, laid out for A4 paper, so that any browser prints
// it or saves it as PDF as it is.
#pragma once

#include <string>

#include "report/report_input.h"

namespace quivo::report {

/// The whole HTML document.
std::string CommissioningReportHtml(const ReportInput& input);

}  // namespace quivo::report
