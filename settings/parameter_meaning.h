// What a parameter value means in the dialog's terms: its label, and the value as the
// panel shows it ("4.5", "12秒 500ミリ秒", the off-condition's text), for the command
// line's diff and JSON output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quivo::settings {

/// One named part of a value's meaning, ready for a JSON object.
struct MeaningField {
    enum class Kind { Text, Number, Flag };
    std::string name;
    std::string text;  // the text, the decimal number, or "true"/"false"
    Kind kind = Kind::Text;
};

struct ParameterMeaning {
    std::string label;                 // "A警報リレー A警報震度"
    bool showable = false;             // false for a value the panel cannot hold as it is
    std::string shown;                 // the value in one line, as the panel shows it
    std::vector<MeaningField> fields;  // its parts (empty when not showable)
};

/// The meaning of `value` for the key at `index` (key order), from the parameter table: the
/// value is decoded as the panel binding decodes it and its words are the items of the
/// dialog's own lists, so the text is exactly what the dialog would show.
ParameterMeaning MeaningOf(std::size_t index, std::int32_t value);

}  // namespace quivo::settings
