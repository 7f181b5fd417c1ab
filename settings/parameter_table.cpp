// The parameters' labels and the values each can hold.
#include "settings/parameter_table.h"

#include <algorithm>

namespace quivo::settings {

std::string ParameterLabel(const Parameter& parameter)
{
    // A row with an empty field, such as DPR, is labelled by its group alone: "記録動作".
    std::string label(parameter.group);
    if (!parameter.field.empty())
        label += " " + std::string(parameter.field);
    return label;
}

std::string ValueRangeFault(std::size_t index, std::int64_t value)
{
    const Parameter& parameter = kParameters[index];
    // Compared as 64-bit, so values beyond the int32 range fall outside too.
    const bool outside = value < parameter.low || value > parameter.high;
    switch (parameter.encoding) {
    case Encoding::Intensity:
        return outside ? "10〜79 (震度1.0〜7.9) の値です" : "";
    case Encoding::Continuation:
        // Continuation also steps in tens: 25 lies in 10..90 but is refused.
        return outside || value % 10 != 0 ? "10, 20, …, 90 (1〜9秒) の値です" : "";
    case Encoding::RelaySetTime: {
        // The remainder must be one of the ten codes: 7718 = 60 × 128 + 38 passes, while 7719,
        // with remainder 39, is refused.
        const std::int64_t code = value % kTicksPerSecond;
        const bool known = std::find(MillisecondCodes.begin(), MillisecondCodes.end(), code) != MillisecondCodes.end();
        return outside || !known
                   ? "秒×128 + ミリ秒の符号 (0, 13, 26, 38, 51, 64, 77, 90, 102, 115) で、0〜77414515 の値です"
                   : "";
    }
    case Encoding::BuzzerSetTime:
        // Only whole seconds pass, and the low of 128 rules out a zero time.
        return outside || value % kTicksPerSecond != 0 ? "秒×128 で、128〜77414400 (1〜604800秒) の値です" : "";
    case Encoding::OptionCode:
    case Encoding::CReleaseCode:
        return outside ? "0〜" + std::to_string(parameter.high) + " の値です" : "";
    case Encoding::UseFlag:
        return outside ? "0 か 1 です" : "";
    }
    return {};
}

}  // namespace quivo::settings
