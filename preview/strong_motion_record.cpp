// A strong-motion record read from its files.
#include "preview/strong_motion_record.h"

#include <optional>

#include "platform/process/local_file.h"
#include "preview/jma_csv_record.h"
#include "preview/knet_record.h"
#include "settings/text_file.h"

namespace quivo::preview {
namespace {

using platform::FileAccess;
using platform::FileCreation;
using platform::FileLinks;

// Two hours of the agency's CSV at the highest rate is about 200 MB; reading stops past this,
// so that a device or an endless file named by mistake is refused instead of read forever.
constexpr std::size_t kRecordFileLimit = std::size_t{256} << 20;

// The component files' names: K-NET's, and KiK-net's surface sensor's.
constexpr std::array<std::array<std::string_view, 3>, 2> kComponentSuffixes = {
    {{".NS", ".EW", ".UD"}, {".NS2", ".EW2", ".UD2"}}};

// Shown whenever the given names fit none of the accepted forms.
constexpr std::string_view kHowToName =
    "記録は気象庁の CSV ファイル1つ、K-NET・KiK-net の成分ファイル3つ (.NS .EW .UD または .NS2 .EW2 .UD2)、"
    "またはその共通の名前 (拡張子を除いた名前) で指定してください";

// The file's bytes; nothing with `fault` when it cannot be opened or read.
std::optional<std::string> FileBytes(const std::string& path, RecordFault& fault)
{
    platform::LocalFile file;
    std::string bytes;
    const int openError = file.Open(path, FileAccess::Read, FileCreation::Existing, FileLinks::Follow);
    // The read runs only after a successful open. Either failure ends in one error number, and
    // openError tells which step failed, for the message.
    const int error = openError != 0 ? openError : file.ReadToEnd(kRecordFileLimit, bytes);
    if (error == 0)
        return bytes;
    const std::string reason =
        error == platform::kFileTooLarge ? "ファイルが大きすぎます (256 MiB まで)" : settings::SystemErrorText(error);
    fault = {
        path, 0,
        (openError != 0 ? "ファイルが開けませんでした: " : "ファイルの読み込み中にエラーが発生しました: ") + reason};
    return std::nullopt;
}

bool FileExists(const std::string& path)
{
    platform::LocalFile file;
    // A file counts as present only when it can be opened for reading. One that exists but cannot
    // be opened counts as absent.
    return file.Open(path, FileAccess::Read, FileCreation::Existing, FileLinks::Follow) == 0;
}

std::string Uppercase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The component a file's name ends for, with the stem before it.
std::optional<std::pair<Component, std::string>> ComponentOfName(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    // The last dot must come after every path separator, so a dot in a directory name such as
    // "data.v2/record" gives no suffix.
    if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos)
        return std::nullopt;
    // Upper-cased first, so ".ns2", ".Ns2" and ".NS2" all match, giving the component at the same
    // place in kComponents and the stem before the dot.
    const std::string suffix = Uppercase(std::string_view(path).substr(dot));
    for (const auto& suffixes : kComponentSuffixes)
        for (std::size_t c = 0; c < suffixes.size(); ++c)
            if (suffix == suffixes[c])
                return std::pair{kComponents[c], path.substr(0, dot)};
    return std::nullopt;
}

// The fault of a component that does not belong with the first one read; empty when it does.
std::string MismatchWith(const KnetComponent& first, Component firstComponent, const KnetComponent& other)
{
    const std::string name(ComponentName(firstComponent));
    // The checks run in order (rate, count, station, start), and only the first difference is
    // reported. The rates must be exactly equal as doubles.
    if (other.rate != first.rate)
        return "サンプリング周波数が " + name + " の成分と違います";
    if (other.accelerations.size() != first.accelerations.size())
        return "データの数 (" + std::to_string(other.accelerations.size()) + ") が " + name + " の成分 (" +
               std::to_string(first.accelerations.size()) + ") と違います";
    if (other.station != first.station)
        return "観測点 (" + other.station + ") が " + name + " の成分 (" + first.station + ") と違います";
    if (other.start != first.start)
        return "記録開始時刻 (" + other.start + ") が " + name + " の成分 (" + first.start + ") と違います";
    return {};
}

bool ReadKnetFiles(const std::array<std::string, 3>& paths, const std::string& stem, StrongMotionRecord& record,
                   RecordFault& fault)
{
    std::array<KnetComponent, 3> components;
    // Components are read in component order, and each is compared with the first one right after
    // it is parsed, so reading stops at the first fault. The first component is compared with
    // itself and passes.
    for (std::size_t c = 0; c < paths.size(); ++c) {
        const std::optional<std::string> bytes = FileBytes(paths[c], fault);
        if (!bytes)
            return false;
        if (!ParseKnetComponent(*bytes, components[c], fault)) {
            // The parser sets only the line of its fault, so the file is added here.
            fault.file = paths[c];
            return false;
        }
        if (const std::string mismatch = MismatchWith(components[0], kComponents[0], components[c]);
            !mismatch.empty()) {
            fault = {paths[c], 0, mismatch};
            return false;
        }
    }
    // `record` is written only once all three components agree, so a failed read leaves it as it
    // was.
    record.name = stem;
    record.site = components[0].station;
    record.start = components[0].start;
    record.rate = components[0].rate;
    for (std::size_t c = 0; c < components.size(); ++c)
        record.accelerations[c] = std::move(components[c].accelerations);
    return true;
}

// Three files named for the three components, in any order.
bool ReadComponentFiles(const std::vector<std::string>& paths, StrongMotionRecord& record, RecordFault& fault)
{
    std::array<std::string, 3> byComponent;
    std::string stem;
    for (const std::string& path : paths) {
        const auto component = ComponentOfName(path);
        if (!component) {
            fault = {path, 0, "成分ファイルの名前が .NS .EW .UD (または .NS2 .EW2 .UD2) で終わりません"};
            return false;
        }
        // A slot already filled means two names end for the same component. With three names and
        // no duplicate, each slot is filled once.
        std::string& slot = byComponent[static_cast<std::size_t>(component->first)];
        if (!slot.empty()) {
            fault = {path, 0,
                     "同じ成分 (" + std::string(ComponentName(component->first)) + ") のファイルが2つあります"};
            return false;
        }
        slot = path;
        // The stem kept is the last name's. The three stems are not compared here, but
        // ReadKnetFiles compares the station, start, rate and count.
        stem = component->second;
    }
    return ReadKnetFiles(byComponent, stem, record, fault);
}

// A name that is no file: the stem of component files beside it, if there are.
std::optional<std::array<std::string, 3>> ComponentFilesOfStem(const std::string& stem)
{
    for (const auto& suffixes : kComponentSuffixes) {
        const std::array<std::string, 3> paths = {stem + std::string(suffixes[0]), stem + std::string(suffixes[1]),
                                                  stem + std::string(suffixes[2])};
        // Only the first component's file is probed, K-NET's suffixes before KiK-net's. If it
        // exists, a missing second or third file fails later, when FileBytes tries to open it.
        if (FileExists(paths[0]))
            return paths;
    }
    return std::nullopt;
}

bool ReadOneName(const std::string& path, StrongMotionRecord& record, RecordFault& fault)
{
    const std::optional<std::string> bytes = FileBytes(path, fault);
    if (!bytes) {
        // A name that cannot be read is tried as a stem. When no component files are found, the
        // fault FileBytes set for the name is the one reported.
        const auto stemFiles = ComponentFilesOfStem(path);
        return stemFiles && ReadKnetFiles(*stemFiles, path, record, fault);
    }
    if (LooksLikeKnetText(*bytes)) {
        // A single component file is refused with guidance here, before it can reach the CSV
        // parser.
        fault = {path, 0, "K-NET・KiK-net の成分ファイルが1つだけです: " + std::string(kHowToName)};
        return false;
    }
    if (!ParseJmaCsvRecord(*bytes, record, fault)) {
        fault.file = path;
        return false;
    }
    record.name = path;
    return true;
}

}  // namespace

std::string RecordFaultText(const RecordFault& fault)
{
    const std::string where =
        fault.file.empty() ? "" : fault.file + (fault.line > 0 ? ":" + std::to_string(fault.line) : "") + ": ";
    return where + fault.what;
}

std::vector<std::string> RecordFileNames(const std::string& name)
{
    // The name itself first, then the name with each of the six component suffixes.
    std::vector<std::string> names = {name};
    for (const auto& suffixes : kComponentSuffixes)
        for (std::string_view suffix : suffixes)
            names.push_back(name + std::string(suffix));
    return names;
}

bool ReadStrongMotionRecord(const std::vector<std::string>& paths, StrongMotionRecord& record, RecordFault& fault)
{
    // Only one name (a CSV file or a stem) or three names (component files) are accepted. Any
    // other count is refused with guidance and no file.
    if (paths.size() == 1)
        return ReadOneName(paths[0], record, fault);
    if (paths.size() == 3)
        return ReadComponentFiles(paths, record, fault);
    fault = {{}, 0, std::string(kHowToName)};
    return false;
}

}  // namespace quivo::preview
