// What a set-time field (CNumEdit) keeps of its text, on every front-end.
#include "panel/num_edit_rule.h"

#include <algorithm>

#include "settings/decimal_text.h"

namespace quivo::panel {

std::int32_t KeptNumber(std::string_view text, std::int32_t min, std::int32_t max)
{
    // Not std::clamp: the bounds are the owner's to set, and min above max is allowed.
    return std::min(std::max(settings::ParseDecimal(text), min), max);
}

std::string KeptNumberText(std::string_view text, std::int32_t min, std::int32_t max)
{
    return std::to_string(KeptNumber(text, min, max));
}

}  // namespace quivo::panel
