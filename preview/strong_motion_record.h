// A strong-motion record: three components of ground acceleration with the site, the start
// and the rate the record gives, read from the Japan Meteorological Agency's CSV form or
// from the K-NET/KiK-net ASCII form (one file per component).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quivo::preview {

enum class Component { NS, EW, UD };
inline constexpr std::array<Component, 3> kComponents = {Component::NS, Component::EW, Component::UD};

/// "NS", "EW", "UD".
constexpr std::string_view ComponentName(Component component)
{
    switch (component) {
    case Component::NS:
        return "NS";
    case Component::EW:
        return "EW";
    case Component::UD:
        break;
    }
    return "UD";
}

struct StrongMotionRecord {
    std::string name;   // the CSV file, or the component files' common stem
    std::string site;   // the site's code and name, UTF-8
    std::string start;  // the first sample's time as the record gives it (Japan time): "2000-10-06 13:30:10"
    double rate = 0;    // samples per second
    std::array<std::vector<double>, 3> accelerations;  // gal, in the order of kComponents, all of one length

    const std::vector<double>& Of(Component component) const
    {
        return accelerations[static_cast<std::size_t>(component)];
    }
    std::size_t Samples() const { return accelerations[0].size(); }
};

// A record is one earthquake, not a day of monitoring; the agency's and the networks'
// records last minutes.
inline constexpr double kLongestRecordSeconds = 2 * 60 * 60;
// The rates the networks record at (100 Hz, KiK-net 200 Hz), with room on both sides; below
// 50 Hz the intensity filters' band (up to 10 Hz and its cut beyond) is not in the record.
inline constexpr double kLowestRate = 50;
inline constexpr double kHighestRate = 1000;

struct RecordFault {
    std::string file;       // the file at fault, as named on the command line
    int line = 0;           // 1-based; 0 for a fault of the whole file
    std::string what;       // what is wrong, in the dialog's language
    bool noRecord = false;  // the file is some other kind of file altogether (a settings file, a course file)
};

/// "FILE:LINE: reason", or less where the fault has no file or line.
std::string RecordFaultText(const RecordFault& fault);

/// The files a record named `name` may be read from: the name itself, and the component files
/// of the stem it may be.
std::vector<std::string> RecordFileNames(const std::string& name);

/// Reads the record `paths` name: one agency CSV file, the three K-NET/KiK-net component
/// files (.NS .EW .UD or .NS2 .EW2 .UD2, in any order), or the component files' common stem.
/// False with `fault` at the first file that is no record, or when the components do not
/// make one record.
bool ReadStrongMotionRecord(const std::vector<std::string>& paths, StrongMotionRecord& record, RecordFault& fault);

}  // namespace quivo::preview
