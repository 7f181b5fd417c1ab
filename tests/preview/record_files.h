// Strong-motion records for the tests: the project's test data, and files written into the
// test's scratch folder in the agency's CSV form or the K-NET form.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

#include "preview/strong_motion_record.h"

namespace quivo::test {

/// The Yonago record of 2000 in the agency's CSV form, and the stem of its K-NET copy.
inline std::string YonagoCsv()
{
    return QUIVO_RECORDS_DIR "/AA06EA01.csv";
}
inline std::string YonagoStem()
{
    return QUIVO_RECORDS_DIR "/AA06EA01";
}

/// The running test's own folder in the scratch folder: ctest runs the tests of one program
/// side by side, in one working folder, and their files must not meet.
inline std::filesystem::path ScratchFolder()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path folder = std::filesystem::current_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

/// Writes `bytes` to `name` in the test's own folder and returns its path.
inline std::string WriteScratchFile(const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = ScratchFolder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

/// The agency's header lines for `rate` ("100Hz"), up to " NS,EW,UD".
inline std::string JmaCsvHeader(const std::string& rate = "100Hz", const std::string& unit = "gal(cm/s/s)")
{
    return "SITE CODE= TST\x8E\x8E\x8C\xB1        ,35.0,135.0,  10,6.0,0,0,0\r\n LAT.=    0.0000\r\n LON.=    "
           "0.0000\r\n"
           " SAMPLING RATE= " +
           rate + " \r\n UNIT  = " + unit + " \r\nINITIAL TIME = 2024 01 01 16 10 09\r\n NS,EW,UD\r\n";
}

/// The K-NET header of one component, with its sampling rate ("100Hz") and scale factor.
inline std::string KnetHeader(const std::string& rate = "100Hz", const std::string& scale = "1(gal)/100",
                              const std::string& station = "TST001",
                              const std::string& recordTime = "2024/01/01 16:10:09")
{
    const std::vector<std::pair<std::string, std::string>> lines = {{"Origin Time", "2024/01/01 16:10:00"},
                                                                    {"Lat.", "37.5"},
                                                                    {"Long.", "137.2"},
                                                                    {"Depth. (km)", "10"},
                                                                    {"Mag.", "7.6"},
                                                                    {"Station Code", station},
                                                                    {"Station Lat.", "37.0"},
                                                                    {"Station Long.", "137.0"},
                                                                    {"Station Height(m)", "5"},
                                                                    {"Record Time", recordTime},
                                                                    {"Sampling Freq(Hz)", rate},
                                                                    {"Duration Time(s)", "1"},
                                                                    {"Dir.", "N-S"},
                                                                    {"Scale Factor", scale},
                                                                    {"Max. Acc. (gal)", "1.0"},
                                                                    {"Last Correction", "2024/01/01 16:10:09"},
                                                                    {"Memo.", ""}};
    std::string header;
    for (const auto& [label, value] : lines)
        header += label + std::string(18 - label.size(), ' ') + value + "\n";
    return header;
}

/// `lines` lines of eight counts each.
inline std::string KnetCounts(std::size_t lines, int count = 100)
{
    std::string line;
    for (int i = 0; i < 8; ++i)
        line += (i == 0 ? "" : " ") + std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < lines; ++i)
        text += line + "\n";
    return text;
}

/// A record of steady shaking at `hertz`: `amplitude` gal turning in the horizontal plane
/// (NS a sine, EW a cosine), so that its vector is of one length, eased in over its first
/// `ease` seconds and out over its last (half a cosine, so that the ends add little of other
/// frequencies), then 10 s of still ground.
inline preview::StrongMotionRecord TurningShaking(double hertz, double amplitude, double seconds, double rate = 100,
                                                  double ease = 1)
{
    preview::StrongMotionRecord record;
    record.name = "turning";
    record.rate = rate;
    const auto shaking = static_cast<std::size_t>(seconds * rate);
    const auto samples = shaking + static_cast<std::size_t>(10 * rate);
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double edge = std::min({ease, t, seconds - t}) / ease;
        const double ramp = i >= shaking ? 0 : (1 - std::cos(std::numbers::pi * edge)) / 2;
        const double phase = 2 * std::numbers::pi * hertz * t;
        record.accelerations[0].push_back(amplitude * ramp * std::sin(phase));
        record.accelerations[1].push_back(amplitude * ramp * std::cos(phase));
        record.accelerations[2].push_back(0);
    }
    return record;
}

}  // namespace quivo::test
