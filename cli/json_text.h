// JSON text for the command line's --json output.
#pragma once

#include <string>
#include <string_view>

namespace quivo::cli {

/// `text` as a JSON string, quotes included: well-formed UTF-8 passes through, control
/// characters (C0, DEL, C1) are escaped, and each byte that is no UTF-8 becomes U+FFFD.
std::string JsonString(std::string_view text);

/// A JSON text of valid UTF-8 (as nlohmann writes it) with the C1 controls it passes as they
/// are written "\u0080" to "\u009f", so that none reaches a terminal; they stand only in strings.
std::string WithC1ControlsEscaped(std::string_view json);

}  // namespace quivo::cli
