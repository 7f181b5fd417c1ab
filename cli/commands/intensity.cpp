// quivo-cli intensity: the instrumental intensity of a strong-motion record by the agency's
// method, its peak accelerations and the peak of its real-time intensity course, as text or
// as JSON for scripts. Talks to no unit.

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/exit_codes.h"
#include "cli/json_text.h"
#include "cli/run_command.h"
#include "platform/system_text/utf8_text.h"
#include "preview/behaviour_assumptions.h"
#include "preview/record_measurement.h"

namespace quivo::cli {
namespace {

using nlohmann::json;

std::string Decimals(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Gal(double value)
{
    return Decimals(value, 2) + " gal";
}

json MeasurementJson(const preview::StrongMotionRecord& record, const preview::RecordMeasurement& m)
{
    const std::array<double, 3>& peaks = m.peaks.components;
    return {{"record", record.name},
            {"intensity", m.intensity.hundredths / 100.0},
            {"shown", static_cast<double>(m.intensity.shown) / 10.0},
            {"class", m.intensityClass},
            {"a", m.intensity.a},
            {"pga", {{"ns", peaks[0]}, {"ew", peaks[1]}, {"ud", peaks[2]}, {"vector", m.peaks.vector}}},
            {"realtime_max", static_cast<double>(m.realtimeMax) / 10.0},
            {"site", record.site},
            {"start", record.start},
            {"rate", record.rate},
            {"samples", record.Samples()},
            {"assumptions", {{preview::kRealtimeIntensityWindow.name, preview::kRealtimeIntensityWindow.text}}}};
}

// The record's own words (its site, its file's name) are shown as they are, but no byte of
// them may act on the terminal.
std::string MeasurementText(const preview::StrongMotionRecord& record, const preview::RecordMeasurement& m)
{
    std::string pga;
    for (preview::Component component : preview::kComponents)
        pga += std::string(preview::ComponentName(component)) + " " +
               Gal(m.peaks.components[static_cast<std::size_t>(component)]) + "、";
    const bool wholeRate = record.rate == std::floor(record.rate);
    const double seconds = static_cast<double>(record.Samples()) / record.rate;
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"記録", platform::PrintableText(record.name)},
        {"計測震度", preview::HundredthsText(m.intensity.hundredths)},
        {"計測震度 (小数1桁)", preview::TenthsText(m.intensity.shown)},
        {"震度階級", m.intensityClass},
        {"a", Gal(m.intensity.a) + " (フィルター処理した3成分の合成加速度が合計0.3秒以上達する値)"},
        {"最大加速度", pga + "合成 " + Gal(m.peaks.vector)},
        {"リアルタイム震度の最大", preview::TenthsText(m.realtimeMax)},
        {"観測点", platform::PrintableText(record.site)},
        {"記録開始", platform::PrintableText(record.start)},
        {"サンプリング周波数", Decimals(record.rate, wholeRate ? 0 : 2) + " Hz"},
        {"データ数", std::to_string(record.Samples()) + " (" + Decimals(seconds, 2) + " 秒)"},
    };
    std::string text;
    for (const auto& [label, value] : lines)
        text += label + ": " + value + "\n";
    return text + "前提:\n・" + std::string(preview::kRealtimeIntensityWindow.text) + "\n";
}

}  // namespace

// A file that is no record is refused (kExitRefused) with its name, line and reason.
int RunIntensity(CommandRun& run)
{
    const CliOptions& options = run.options();
    ConsoleBoxes& boxes = run.boxes();
    preview::StrongMotionRecord record;
    preview::RecordFault fault;
    if (!preview::ReadStrongMotionRecord(options.args, record, fault)) {
        boxes.Fail(platform::PrintableText(preview::RecordFaultText(fault)), kExitRefused);
        return kExitRefused;
    }
    const preview::RecordMeasurement measurement = preview::MeasureRecord(record);
    if (options.json)
        run.reading() << JsonText(MeasurementJson(record, measurement)) << "\n";
    else
        run.reading() << MeasurementText(record, measurement);
    return kExitDone;
}

}  // namespace quivo::cli
