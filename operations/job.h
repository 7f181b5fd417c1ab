// A commissioning job: one unit, named by the serial number on its rating plate, with what the
// report needs of the job and the unit cannot tell. Plain values; job_file.h keeps the open one.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quivo::operations {

/// What the installer tells of the job when it starts; any of them may be left empty.
struct JobDetails {
    std::string site;        // 現場
    std::string address;     // 住所
    std::string place;       // 設置場所: where in the building the unit hangs
    std::string serial;      // 装置の製造番号, from the unit's rating plate
    std::string owner;       // 所有者
    std::string contractor;  // 施工会社
    std::string technician;  // 担当者
    std::string note;        // 備考; may hold line feeds

    bool operator==(const JobDetails&) const = default;
};

/// One detail of a job: its key in the job's file and record, which is also its option on the
/// command line ("site": --site), and its label for the user ("現場").
struct JobDetailField {
    std::string_view key;
    std::string_view label;
    std::string JobDetails::*member;
};

/// Every detail, in the order forms and reports list them.
inline constexpr std::array<JobDetailField, 8> kJobDetailFields = {{
    {"site", "現場", &JobDetails::site},
    {"address", "住所", &JobDetails::address},
    {"place", "設置場所", &JobDetails::place},
    {"serial", "装置の製造番号", &JobDetails::serial},
    {"owner", "所有者", &JobDetails::owner},
    {"contractor", "施工会社", &JobDetails::contractor},
    {"technician", "担当者", &JobDetails::technician},
    {"note", "備考", &JobDetails::note},
}};

struct Job {
    /// Unique across programs and machines: the local date and time of its start and eight
    /// random digits, "20261217-140312-04718263". Only digits and '-', so that it stands in a
    /// record's line exactly as it is written here.
    std::string id;
    /// When it started, as the work record writes times: "2026-12-17T14:03:12+09:00".
    std::string started;
    JobDetails details;

    bool operator==(const Job&) const = default;
};

/// The job in a few words for a message: "作業 20261217-140312-04718263 (現場 ○○ビル、装置の
/// 製造番号 TX-1234、2026-12-17 14:03 開始)"; the note, which may run to lines, and the details
/// left empty are left out. The typed texts are given as typed: a caller that shows them on a
/// terminal makes them printable.
std::string JobWords(const Job& job);

}  // namespace quivo::operations
