// JSON text for the command line's --json output.
#pragma once

#include <string>
#include <string_view>

namespace quivo::cli {

/// `text` as a JSON string, quotes included; UTF-8 passes through, control characters are escaped.
std::string JsonString(std::string_view text);

}  // namespace quivo::cli
