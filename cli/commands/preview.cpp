// quivo-cli preview: what a settings file's unit would do in an earthquake, from the
// behaviour preview, as text, as JSON for scripts, or as an SVG picture. Talks to no unit.
#include "cli/exit_codes.h"
#include "cli/json_text.h"
#include "cli/output_file.h"
#include "cli/run_command.h"
#include "platform/system_text/utf8_text.h"
#include "preview/behaviour_assumptions.h"
#include "preview/preview_picture.h"
#include "preview/svg_writer.h"
#include "preview/timeline_text.h"
#include "settings/strict_settings_file.h"
#include "settings/text_file.h"

namespace quivo::cli {
namespace {

using nlohmann::json;

std::string CourseNames()
{
    std::string names;
    for (const preview::IntensityCourse& course : preview::BuiltInCourses())
        names += (names.empty() ? "" : "、") + course.name;
    return names;
}

json Seconds(preview::Tenths tenths)
{
    return static_cast<double>(tenths) / 10.0;
}

json TimelineJson(const preview::IntensityCourse& course, const preview::Timeline& timeline)
{
    json lanes = json::object();
    json used = json::object();
    for (preview::Lane lane : preview::kLanes) {
        json intervals = json::array();
        for (const preview::Interval& interval : timeline.Of(lane))
            intervals.push_back({{"on", Seconds(interval.on)},
                                 {"off", interval.off ? Seconds(*interval.off) : json(nullptr)},
                                 {"on_cause", interval.onCause},
                                 {"off_cause", interval.offCause}});
        const std::string key(preview::LaneKey(lane));
        lanes[key] = std::move(intervals);
        used[key] = timeline.Used(lane);
    }
    json relays = json::array();
    for (const auto& [bit, letter] :
         {std::pair{preview::kRelayA, "A"}, std::pair{preview::kRelayB, "B"}, std::pair{preview::kRelayC, "C"}})
        if (timeline.relays & bit)
            relays.push_back(letter);
    json assumptions = json::array();
    for (const preview::Assumption& assumption : preview::kAssumptions)
        assumptions.push_back(assumption.text);
    return {{"course", course.name},
            {"course_start", Seconds(course.fileStart)},
            {"course_end", Seconds(timeline.courseEnd)},
            {"lanes", std::move(lanes)},
            {"used", std::move(used)},
            {"event", {{"max", Seconds(timeline.maxIntensity)}, {"relays", std::move(relays)}}},
            {"note", preview::kEstimateNote},
            {"assumptions", std::move(assumptions)}};
}

class PreviewRun {
public:
    PreviewRun(const CliOptions& options, std::ostream& out, ConsoleBoxes& boxes)
        : options_(options), out_(out), boxes_(boxes)
    {}

    int Run()
    {
        if (!OutputIsNoInput())
            return kExitRefused;
        settings::SettingsValues values{};
        preview::IntensityCourse course;
        if (!LoadSettings(options_.args[0], values) || !LoadCourse(course))
            return kExitRefused;
        const preview::Timeline timeline = preview::BuildTimeline(values, course);
        if (!options_.output.empty() && !WriteSvg(preview::DrawPreview(values, course, timeline)))
            return kExitLocalFile;
        if (options_.json)
            // A course file's name is its course's, and a name need not be UTF-8: its bytes that
            // are none stand as U+FFFD.
            out_ << JsonText(TimelineJson(course, timeline)) << "\n";
        else
            PrintText(course, timeline);
        return kExitDone;
    }

private:
    // The picture would replace the very file it is drawn from, or the work record.
    bool OutputIsNoInput()
    {
        if (options_.output.empty())
            return true;
        const std::string fault = OutputOverInputFault(
            "-o の ", options_.output,
            {{"読み込む設定ファイル", options_.args[0]}, {"読み込む時刻歴ファイル", options_.courseFile}});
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
        const std::string name = options_.course.empty() ? preview::BuiltInCourses().front().name : options_.course;
        if (const preview::IntensityCourse* builtIn = preview::FindBuiltInCourse(name)) {
            course = *builtIn;
            return true;
        }
        boxes_.Fail("その時刻歴はありません: " + platform::PrintableText(name) + " (" + CourseNames() + ")",
                    kExitRefused);
        return false;
    }

    bool WriteSvg(const preview::Picture& picture)
    {
        const platform::ReplaceOutcome outcome =
            settings::ReplaceTextFile(options_.output, preview::SvgDocument(picture), platform::FileLinks::Refuse);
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
        out_ << "動作図: " << platform::PrintableText(course.name) << "\n" << preview::kEstimateNote << "\n";
        for (preview::Lane lane : preview::kLanes) {
            if (!timeline.Used(lane))
                out_ << preview::LaneLabel(lane) << "  使用しない\n";
            for (const preview::Interval& interval : timeline.Of(lane))
                out_ << preview::IntervalText(lane, interval) << "\n";
        }
        out_ << preview::EventText(timeline) << "\n前提:\n";
        for (const preview::Assumption& assumption : preview::kAssumptions)
            out_ << "・" << assumption.text << "\n";
    }

    const CliOptions& options_;
    std::ostream& out_;
    ConsoleBoxes& boxes_;
};

}  // namespace

int RunPreview(CommandRun& run)
{
    return PreviewRun(run.options(), run.reading(), run.boxes()).Run();
}

}  // namespace quivo::cli
