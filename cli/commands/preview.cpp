// quivo-cli preview: what a settings file's unit would do in an earthquake, from the
// behaviour preview, as text, as JSON for scripts, or as an SVG picture. Talks to no unit.
#include <optional>

#include "cli/exit_codes.h"
#include "cli/json_text.h"
#include "cli/output_file.h"
#include "cli/record_table.h"
#include "cli/run_command.h"
#include "platform/system_text/utf8_text.h"
#include "preview/behaviour_assumptions.h"
#include "preview/preview_picture.h"
#include "preview/record_measurement.h"
#include "preview/svg_writer.h"
#include "preview/timeline_text.h"
#include "settings/settings_check.h"
#include "settings/strict_settings_file.h"
#include "settings/text_file.h"

namespace quivo::cli {
namespace {

using nlohmann::json;

// The built-in courses' names joined by "、", listed after a --course name that matches none of
// them.
std::string CourseNames()
{
    std::string names;
    for (const preview::IntensityCourse& course : preview::BuiltInCourses())
        names += (names.empty() ? "" : "、") + course.name;
    return names;
}

// Tenths of a second as seconds for JSON; for example, 35 becomes 3.5.
json Seconds(preview::Tenths tenths)
{
    return static_cast<double>(tenths) / 10.0;
}

json RecordJson(const preview::RecordMeasurement& measurement)
{
    // Needs a measurement taken from a record, whose course carries the record dereferenced here.
    // The intensity is kept in hundredths, so 523 becomes 5.23.
    const preview::CourseRecord& record = *measurement.course.record;
    return {{"name", measurement.course.name},
            {"site", record.site},
            {"start", record.start},
            {"intensity", measurement.intensity.hundredths / 100.0},
            {"shown", Seconds(measurement.intensity.shown)},
            {"class", measurement.intensityClass},
            {"a", measurement.intensity.a},
            {"realtime_max", Seconds(measurement.realtimeMax)}};
}

// Times are the course's own: a course file's, or seconds from a record's start.
json TimelineJson(const preview::IntensityCourse& course, const preview::Timeline& timeline)
{
    // Interval times are counted from the course's start and shifted by fileStart. For example,
    // fileStart 120 and on 35 give 15.5.
    const auto at = [&](preview::Tenths t) { return Seconds(course.fileStart + t); };
    json lanes = json::object();
    json used = json::object();
    json idle = json::object();
    for (preview::Lane lane : preview::kLanes) {
        json intervals = json::array();
        for (const preview::Interval& interval : timeline.Of(lane))
            intervals.push_back({{"on", at(interval.on)},
                                 {"off", interval.off ? at(*interval.off) : json(nullptr)},
                                 {"on_cause", interval.onCause},
                                 {"off_cause", interval.offCause},
                                 {"again", interval.again}});
        // lanes, used and never_on are keyed by LaneKey. A lane appears in never_on only when the
        // timeline gives an idle cause for it.
        const std::string key(preview::LaneKey(lane));
        lanes[key] = std::move(intervals);
        used[key] = timeline.Used(lane);
        if (!timeline.IdleCause(lane).empty())
            idle[key] = timeline.IdleCause(lane);
    }
    json relays = json::array();
    // A relay's letter is listed for each of its bits set in timeline.relays.
    for (const auto& [bit, letter] :
         {std::pair{preview::kRelayA, "A"}, std::pair{preview::kRelayB, "B"}, std::pair{preview::kRelayC, "C"}})
        if (timeline.relays & bit)
            relays.push_back(letter);
    json assumptions = json::array();
    for (const preview::Assumption& assumption : preview::AssumptionsOf(course))
        assumptions.push_back(assumption.text);
    return {{"course", course.name},
            {"course_start", Seconds(course.fileStart)},
            {"course_end", at(timeline.courseEnd)},
            {"lanes", std::move(lanes)},
            {"used", std::move(used)},
            {"never_on", std::move(idle)},
            {"event", {{"max", Seconds(timeline.maxIntensity)}, {"relays", std::move(relays)}}},
            {"note", preview::kEstimateNote},
            {"assumptions", std::move(assumptions)}};
}

// The dialog's check before a write on the previewed settings: a preview of settings it would
// refuse is drawn all the same, and says so.
json CheckJson(const settings::SettingsValues& values)
{
    // Only the first broken rule is reported, by its key and its warning.
    const std::optional<settings::RuleBreak> broken = settings::FirstBrokenRule(values);
    if (!broken)
        return {{"passed", true}};
    return {{"passed", false}, {"rule", settings::RuleKey(broken->rule)}, {"warning", broken->warning}};
}

// Holds references to the options, the output stream and the boxes, so it must not outlive the
// CommandRun that RunPreview takes them from.
class PreviewRun {
public:
    PreviewRun(const CliOptions& options, std::ostream& out, ConsoleBoxes& boxes)
        : options_(options), out_(out), boxes_(boxes)
    {}

    int Run()
    {
        // -o with several records is refused before any file is read or written.
        if (options_.records.size() > 1 && !options_.output.empty())
            return Refuse("-o は --record が1つのときだけ使えます (動作図は1つの記録について描きます)");
        if (!OutputIsNoInput())
            return kExitRefused;
        settings::SettingsValues values{};
        if (!LoadSettings(options_.args[0], values))
            return kExitRefused;
        // Several records go to the table, which draws no picture and so takes no -o.
        if (options_.records.size() > 1)
            return CompareRecords(values);
        std::optional<preview::RecordMeasurement> measurement;
        preview::IntensityCourse course;
        // One record gives the course from its measurement. Otherwise a course file or a built-in
        // course is loaded.
        if (options_.records.size() == 1) {
            measurement = MeasureRecord(options_.records[0]);
            if (!measurement)
                return kExitRefused;
            course = measurement->course;
        } else if (!LoadCourse(course)) {
            return kExitRefused;
        }
        const preview::Timeline timeline = preview::BuildTimeline(values, course);
        // The SVG is written before any reading is printed. If the write fails, nothing is printed
        // and the status is kExitLocalFile.
        if (!options_.output.empty() && !WriteSvg(preview::DrawPreview(values, course, timeline)))
            return kExitLocalFile;
        if (options_.json) {
            json document = TimelineJson(course, timeline);
            if (measurement)
                document["record"] = RecordJson(*measurement);
            document["check"] = CheckJson(values);
            Print(document);
        } else {
            PrintText(course, timeline);
        }
        // The status follows the settings' check even though the preview was printed.
        return CheckStatus(values);
    }

private:
    int Refuse(const std::string& message)
    {
        boxes_.Fail(message, kExitRefused);
        return kExitRefused;
    }

    // A course file's or a record's name is its course's, and a name need not be UTF-8: its
    // bytes that are none stand as U+FFFD.
    void Print(const json& document) { out_ << JsonText(document) << "\n"; }

    // The picture would replace the very file it is drawn from, or the work record.
    bool OutputIsNoInput()
    {
        // Without -o there is no output that could land on an input.
        if (options_.output.empty())
            return true;
        // The course file is listed even when none was given. Each record contributes every file
        // RecordFileNames names for it.
        std::vector<NamedInput> inputs = {{"読み込む設定ファイル", options_.args[0]},
                                          {"読み込む震度の推移のファイル", options_.courseFile}};
        for (const std::string& record : options_.records)
            for (std::string& file : preview::RecordFileNames(record))
                inputs.push_back({"読み込む地震記録のファイル", std::move(file)});
        const std::string fault = OutputOverInputFault("-o の ", options_.output, inputs);
        if (!fault.empty())
            boxes_.Fail(fault, kExitRefused);
        return fault.empty();
    }

    bool LoadSettings(const std::string& path, settings::SettingsValues& values)
    {
        std::string bytes;
        int error = 0;
        bool opened = false;
        settings::StrictFileError fault;
        std::string problem;
        // The `opened` flag tells a file that could not be opened from one whose read failed
        // partway.
        if (!settings::ReadWholeSettingsFile(path, bytes, error, opened))
            problem = (opened ? "ファイルの読み込み中にエラーが発生しました: " : "ファイルが開けませんでした: ") +
                      settings::SystemErrorText(error);
        else if (!settings::ParseStrictSettings(bytes, values, fault))
            problem = (fault.line > 0 ? std::to_string(fault.line) + ": " : "") + fault.what;
        else
            problem = preview::SettingsFault(values);
        if (!problem.empty())
            boxes_.Fail(path + ": " + problem, kExitRefused);
        return problem.empty();
    }

    bool LoadCourse(preview::IntensityCourse& course)
    {
        // A course file takes precedence over --course.
        if (!options_.courseFile.empty()) {
            preview::CourseFault fault;
            if (preview::ReadCourseFile(options_.courseFile, course, fault))
                return true;
            // The fault quotes the file's line, whose bytes must not reach the terminal as they are.
            boxes_.Fail(
                platform::PrintableText(options_.courseFile + (fault.line > 0 ? ":" + std::to_string(fault.line) : "") +
                                        ": " + fault.what),
                kExitRefused);
            return false;
        }
        // An empty --course selects the first built-in course.
        const std::string name = options_.course.empty() ? preview::BuiltInCourses().front().name : options_.course;
        if (const preview::IntensityCourse* builtIn = preview::FindBuiltInCourse(name)) {
            course = *builtIn;
            return true;
        }
        boxes_.Fail("その揺れはありません: " + platform::PrintableText(name) + " (" + CourseNames() + ")",
                    kExitRefused);
        return false;
    }

    // The record named `name` measured; nothing when it is refused, with the file, the line
    // and the reason said.
    std::optional<preview::RecordMeasurement> MeasureRecord(const std::string& name)
    {
        preview::StrongMotionRecord record;
        preview::RecordFault fault;
        if (!preview::ReadStrongMotionRecord({name}, record, fault)) {
            boxes_.Fail(platform::PrintableText(preview::RecordFaultText(fault)), kExitRefused);
            return std::nullopt;
        }
        return preview::MeasureRecord(record);
    }

    // Several records: which outputs each would switch and when first, as a table.
    int CompareRecords(const settings::SettingsValues& values)
    {
        std::vector<RecordRow> rows;
        for (const std::string& name : options_.records) {
            std::optional<preview::RecordMeasurement> measurement = MeasureRecord(name);
            // One refused record ends the whole comparison with kExitRefused, and nothing is
            // printed.
            if (!measurement)
                return kExitRefused;
            const preview::Timeline timeline = preview::BuildTimeline(values, measurement->course);
            rows.push_back({std::move(*measurement), timeline});
        }
        if (options_.json) {
            json records = json::array();
            for (const RecordRow& row : rows) {
                json first = json::object();
                for (preview::Lane lane : preview::kLanes) {
                    const auto& intervals = row.timeline.Of(lane);
                    // A lane that is never on gets null as its first on time.
                    first[std::string(preview::LaneKey(lane))] =
                        intervals.empty() ? json(nullptr) : Seconds(intervals.front().on);
                }
                json entry = TimelineJson(row.measurement.course, row.timeline);
                entry["record"] = RecordJson(row.measurement);
                entry["first_on"] = std::move(first);
                entry["check"] = CheckJson(values);
                records.push_back(std::move(entry));
            }
            Print(records);
        } else {
            // The text table is followed by the estimate note, as the single preview is.
            out_ << RecordTable(rows) << preview::kEstimateNote << "\n";
        }
        return CheckStatus(values);
    }

    // The status `check` gives the settings, its warning said as `check` says it; the preview
    // is no failure, and is printed all the same.
    int CheckStatus(const settings::SettingsValues& values)
    {
        // A broken rule is said with Say rather than Fail and gives kExitRefused. This matches
        // `check` on the same settings, and the preview stays printed.
        const std::optional<settings::RuleBreak> broken = settings::FirstBrokenRule(values);
        if (!broken)
            return kExitDone;
        boxes_.Say("警告: " + broken->warning);
        return kExitRefused;
    }

    bool WriteSvg(const preview::Picture& picture)
    {
        const platform::ReplaceOutcome outcome =
            settings::ReplaceTextFile(options_.output, preview::SvgDocument(picture), platform::FileLinks::Refuse);
        // Any result other than Written is a failure, reported with the system's error text and
        // kExitLocalFile.
        if (outcome.result != platform::ReplaceResult::Written) {
            boxes_.Fail(options_.output + " に書き込めません: " + settings::SystemErrorText(outcome.error),
                        kExitLocalFile);
            return false;
        }
        if (!options_.quiet)
            boxes_.Say(options_.output + " に動作図を書き込みました");
        return true;
    }

    void PrintText(const preview::IntensityCourse& course, const preview::Timeline& timeline)
    {
        out_ << "動作図: " << platform::PrintableText(course.name) << "\n";
        if (course.record)
            out_ << platform::PrintableText(preview::RecordText(*course.record)) << "\n";
        out_ << preview::kEstimateNote << "\n";
        for (preview::Lane lane : preview::kLanes) {
            // An unused lane says 使用しない, and its intervals and idle cause are still listed below
            // it.
            if (!timeline.Used(lane))
                out_ << preview::LaneLabel(lane) << "  使用しない\n";
            for (const preview::Interval& interval : timeline.Of(lane))
                out_ << preview::IntervalText(lane, interval, course.fileStart) << "\n";
            if (!timeline.IdleCause(lane).empty())
                out_ << preview::IdleText(lane, timeline) << "\n";
        }
        out_ << preview::EventText(timeline) << "\n前提:\n";
        for (const preview::Assumption& assumption : preview::AssumptionsOf(course))
            out_ << "・" << assumption.text << "\n";
    }

    const CliOptions& options_;
    std::ostream& out_;
    ConsoleBoxes& boxes_;
};

}  // namespace

// The PreviewRun is a temporary that lives only for this call, which keeps its references valid.
int RunPreview(CommandRun& run)
{
    return PreviewRun(run.options(), run.reading(), run.boxes()).Run();
}

}  // namespace quivo::cli
