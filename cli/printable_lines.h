// Text of several lines from a file or from the user, for a terminal.
#pragma once

#include <string>
#include <string_view>

namespace quivo::cli {

/// `text` with each of its lines as platform::PrintableText shows it, the line feeds kept and
/// each line after the first begun with `indent`.
std::string PrintableLines(std::string_view text, std::string_view indent = {});

}  // namespace quivo::cli
