// A page of HTML printed to PDF by Qt's own PDF writer, for the commissioning report.
#pragma once

#include <optional>
#include <string>

namespace quivo::ui {

/// `html` laid out by Qt's rich text on A4 paper and written by its PDF writer: the PDF's
/// bytes, or nothing when Qt wrote none. Needs the program's QGuiApplication, on its thread.
std::optional<std::string> PrintPageToPdf(const std::string& html);

}  // namespace quivo::ui
