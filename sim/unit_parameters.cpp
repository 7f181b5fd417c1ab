// Key lookup for the unit's parameter table.
#include "sim/unit_parameters.h"

namespace quivo::sim {

std::optional<std::size_t> ParameterIndex(std::string_view key) {
    for (std::size_t i = 0; i < kParameterKeys.size(); ++i) {
        if (kParameterKeys[i] == key) return i;
    }
    return std::nullopt;
}

}  // namespace quivo::sim
