// The intensity class of a measured intensity.
#include "res/intensity_class.h"

#include <charconv>

#include "res/report_tables.h"

namespace quivo::res {
namespace {

// "4.5" as 45; nothing unless the text is digits, a point and one digit.
std::optional<int> TenthsOf(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || point + 2 != text.size() || text.front() == '-')
        return std::nullopt;
    int whole = 0;
    const std::string_view wholeText = text.substr(0, point);
    const auto [end, error] = std::from_chars(wholeText.data(), wholeText.data() + wholeText.size(), whole);
    const char tenth = text.back();
    if (error != std::errc() || end != wholeText.data() + wholeText.size() || tenth < '0' || tenth > '9')
        return std::nullopt;
    return whole * 10 + (tenth - '0');
}

// A class's lowest intensity in tenths is the first number of its range ("4.5 ～ 4.9");
// the first class ("0.5未満") starts at nothing.
int LowestTenths(const SeismicClass& seismicClass)
{
    if (&seismicClass == &kSeismicClasses.front())
        return 0;
    const std::string_view range = seismicClass.range;
    return TenthsOf(range.substr(0, range.find(' '))).value_or(0);
}

}  // namespace

std::optional<std::string> IntensityClassOf(std::string_view shownIntensity)
{
    const std::optional<int> tenths = TenthsOf(shownIntensity);
    if (!tenths)
        return std::nullopt;
    std::string_view name = kSeismicClasses.front().name;
    for (const SeismicClass& seismicClass : kSeismicClasses)
        if (LowestTenths(seismicClass) <= *tenths)
            name = seismicClass.name;
    return std::string(name);
}

}  // namespace quivo::res
