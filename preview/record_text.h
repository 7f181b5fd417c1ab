// The lines and numbers of a strong-motion record's text, read in place: a record has tens
// of thousands of lines, so none is copied.
#pragma once

#include <string_view>
#include <vector>

namespace quivo::preview {

/// The lines of `bytes`: CR LF or LF ends a line and is removed; a last line without a line
/// end counts.
std::vector<std::string_view> RecordLines(std::string_view bytes);

/// `text` without the spaces and tabs around it.
std::string_view Trimmed(std::string_view text);

/// True when `text` starts with `prefix`, letter case aside ("Scale Factor", "SAMPLING RATE").
bool StartsWithWord(std::string_view text, std::string_view prefix);

enum class NumberReading { Number, NotFinite, NotANumber };

/// Reads a decimal number ("-0.018", "1e-3", "6182761") with spaces around it; NotFinite for
/// "nan" and "inf", which a record never holds.
NumberReading ReadNumber(std::string_view text, double& value);

}  // namespace quivo::preview
