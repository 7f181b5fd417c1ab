// The intensity class of a measured intensity, in the classes of the intensity class table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivo::res {

/// The class ("5強") of an intensity as the dialog shows it ("5.2"); nothing for a text
/// that is no intensity ("--" after the maximum was cleared).
std::optional<std::string> IntensityClassOf(std::string_view shownIntensity);

}  // namespace quivo::res
