// The behaviour preview's model: the unit's rules stepped through a course, one sample at
// a time.
#include "preview/behaviour_model.h"

#include <algorithm>

#include "preview/behaviour_assumptions.h"
#include "settings/parameter_table.h"

namespace quivo::preview {
namespace {

using settings::Decode;
using settings::Encoding;
using settings::kParameters;

std::size_t Index(std::string_view key)
{
    return *settings::ParameterIndex(key);
}

int ValueOf(const settings::SettingsValues& values, std::string_view key)
{
    return values[Index(key)];
}

// SetTimeAsShown: the seconds and the millisecond setting the panel shows, in tenths.
Tenths RelaySetTime(std::int32_t value)
{
    const settings::ControlSettings shown = Decode(Encoding::RelaySetTime, value);
    return Tenths{shown.seconds} * 10 + shown.position;
}

std::string RelaySetTimeCause(std::int32_t value)
{
    const settings::ControlSettings shown = Decode(Encoding::RelaySetTime, value);
    return "設定時間 " + std::to_string(shown.seconds) + "秒" + std::to_string(shown.position * 100) + "ミリ秒が経過";
}

std::string ContinuationCause(int threshold, Tenths continuation, std::string_view side)
{
    return "震度" + TenthsText(threshold) + std::string(side) + "が" + std::to_string(continuation / 10) + "秒継続";
}

constexpr const char* kReleaseCause = "C解除の動作条件";
constexpr const char* kStopButtonCause = "停止ボタン";

// The off-conditions of APR and BPR, and the codes of CPR and BZC, as the parameter table
// orders their lists.
enum AlarmOff { kAlarmUnused = 0, kAlarmStopButton = 1, kAlarmSetTime = 2, kAlarmRelease = 3 };

/// One lane's intervals as they open and close.
class LaneTrace {
public:
    /// `marksAgain`: a switch-on after the first is marked as one (RelaySwitchesOnAgain); the
    /// recording starts at its threshold every time and marks none.
    LaneTrace(std::vector<Interval>& intervals, bool marksAgain) : intervals_(intervals), marksAgain_(marksAgain) {}
    bool IsOn() const { return on_; }
    void Open(Tenths at, std::string cause)
    {
        intervals_.push_back({at, std::nullopt, std::move(cause), {}, marksAgain_ && !intervals_.empty()});
        on_ = true;
    }
    void Close(Tenths at, std::string cause)
    {
        intervals_.back().off = at;
        intervals_.back().offCause = std::move(cause);
        on_ = false;
    }

private:
    std::vector<Interval>& intervals_;
    bool marksAgain_;
    bool on_ = false;
};

/// A or B: on after its threshold has held for its continuation, off by its code.
struct AlarmRelay {
    int threshold;
    Tenths continuation;
    int offCode;
    Tenths setTime;
    std::string setTimeCause;
    LaneTrace trace;
    Tenths onAt = 0;
    Tenths held = 0;      // samples at or above the threshold, while off
    Tenths released = 0;  // samples at or below the release threshold since it switched on
    bool switchedOn = false;
    bool switchedOff = false;
};

class Stepper {
public:
    Stepper(const settings::SettingsValues& values, const IntensityCourse& course, Timeline& timeline)
        : course_(course), timeline_(timeline), a_(Alarm(values, "A", Lane::A)), b_(Alarm(values, "B", Lane::B)),
          releaseThreshold_(ValueOf(values, "CSI")), releaseContinuation_(ValueOf(values, "CJT")),
          cCode_(ValueOf(values, "CPR")), cSetTime_(RelaySetTime(ValueOf(values, "CRT"))),
          cSetTimeCause_(RelaySetTimeCause(ValueOf(values, "CRT"))), c_(Trace(Lane::C)),
          buzzerCode_(ValueOf(values, "BZC")),
          buzzerTime_(Tenths{Decode(Encoding::BuzzerSetTime, ValueOf(values, "BZT")).seconds} * 10),
          buzzer_(Trace(Lane::Buzzer)), recordingUsed_(ValueOf(values, "DPR") != 0),
          recordStart_(ValueOf(values, "DSI")), recordEnd_(ValueOf(values, "ESI")), recording_(Trace(Lane::Recording))
    {
        timeline_.used = {a_.offCode != kAlarmUnused, b_.offCode != kAlarmUnused, cCode_ != 0, buzzerCode_ != 0,
                          recordingUsed_};
    }

    /// Why each used lane that never switched on did not; after Run.
    std::array<std::string, kLanes.size()> IdleCauses() const
    {
        std::array<std::string, kLanes.size()> causes;
        const auto idle = [&](Lane lane) {
            const auto i = static_cast<std::size_t>(lane);
            return timeline_.used[i] && timeline_.lanes[i].empty();
        };
        const auto notHeld = [](const AlarmRelay& relay) {
            return "震度" + TenthsText(relay.threshold) + "以上が" + std::to_string(relay.continuation / 10) +
                   "秒続かない";
        };
        const auto relayName = [](bool followsA) { return std::string(followsA ? "A警報リレー" : "B警報リレー"); };
        if (idle(Lane::A))
            causes[0] = notHeld(a_);
        if (idle(Lane::B))
            causes[1] = notHeld(b_);
        // StillAfterCourse: once its relay is on, C's release always comes; so only the relay keeps it off.
        if (idle(Lane::C))
            causes[2] = relayName(&ReleaseFollows() == &a_) + "がONにならない";
        if (idle(Lane::Buzzer))
            causes[3] = relayName(buzzerCode_ % 2 == 1) + "がONにならない";
        if (idle(Lane::Recording))
            causes[4] = "震度" + TenthsText(recordStart_) + "以上にならない";
        return causes;
    }

    void Run()
    {
        const Tenths courseEnd = static_cast<Tenths>(course_.samples.size());
        // StillAfterCourse: the steps go on past the course until nothing is left to count.
        for (Tenths t = 0;; ++t) {
            Step(t);
            if (t >= courseEnd && !Pending())
                break;
        }
        for (std::vector<Interval>& lane : timeline_.lanes)
            for (Interval& interval : lane)
                if (!interval.off)
                    interval.offCause = kStopButtonCause;  // StopButtonNotPressed
    }

private:
    LaneTrace Trace(Lane lane)
    {
        return LaneTrace(timeline_.lanes[static_cast<std::size_t>(lane)], lane != Lane::Recording);
    }

    AlarmRelay Alarm(const settings::SettingsValues& values, std::string_view letter, Lane lane)
    {
        const std::string l(letter);
        const std::int32_t setTime = ValueOf(values, l + "RT");
        return {ValueOf(values, l + "SI"), ValueOf(values, l + "JT"),  ValueOf(values, l + "PR"),
                RelaySetTime(setTime),     RelaySetTimeCause(setTime), Trace(lane)};
    }

    // ThresholdSampleCounts: a sample at the threshold meets it. StillAfterCourse: 0.0 after the course.
    int IntensityAt(Tenths t) const
    {
        return t < static_cast<Tenths>(course_.samples.size()) ? course_.samples[static_cast<std::size_t>(t)] : 0;
    }

    void Step(Tenths t)
    {
        SwitchAlarm(a_, t);
        SwitchAlarm(b_, t);
        SwitchRelease(t);
        SwitchBuzzer(t);
        SwitchRecording(t);
        Count(IntensityAt(t));
    }

    void SwitchAlarm(AlarmRelay& relay, Tenths t)
    {
        relay.switchedOn = relay.switchedOff = false;
        if (relay.offCode == kAlarmUnused)
            return;
        // ContinuationFromFirstSample: `held` samples from the first that met the threshold.
        if (!relay.trace.IsOn() && relay.held >= relay.continuation) {
            relay.trace.Open(t, ContinuationCause(relay.threshold, relay.continuation, "以上"));
            relay.onAt = t;
            relay.released = 0;
            relay.switchedOn = true;
        }
        if (!relay.trace.IsOn())
            return;
        if (relay.offCode == kAlarmSetTime && t >= relay.onAt + relay.setTime)
            relay.trace.Close(t, relay.setTimeCause);
        else if (relay.offCode == kAlarmRelease && relay.released >= releaseContinuation_)
            relay.trace.Close(t, kReleaseCause);
        if (!relay.trace.IsOn()) {
            relay.switchedOff = true;
            relay.held = 0;  // RelaySwitchesOnAgain: counted anew from the switch-off
        }
    }

    // CPR: 1 + (after B) + 2 × (off by set time).
    const AlarmRelay& ReleaseFollows() const { return (cCode_ - 1) % 2 == 0 ? a_ : b_; }
    bool ReleaseBySetTime() const { return (cCode_ - 1) / 2 == 1; }

    void SwitchRelease(Tenths t)
    {
        if (cCode_ == 0)
            return;
        // ReleaseCountsFromRelayOn: each switch-on of the relay C follows starts the count anew.
        if (ReleaseFollows().switchedOn && !c_.IsOn()) {
            releaseArmed_ = true;
            releaseHeld_ = 0;
        }
        if (releaseArmed_ && releaseHeld_ >= releaseContinuation_) {
            c_.Open(t, ContinuationCause(releaseThreshold_, releaseContinuation_, "以下"));
            cOnAt_ = t;
            releaseArmed_ = false;
        }
        if (c_.IsOn() && ReleaseBySetTime() && t >= cOnAt_ + cSetTime_)
            c_.Close(t, cSetTimeCause_);
    }

    // BZC: 1 while A is on, 2 while B is on, 3 and 4 for the set time from A's or B's switch-on.
    void SwitchBuzzer(Tenths t)
    {
        if (buzzerCode_ == 0)
            return;
        const AlarmRelay& relay = buzzerCode_ % 2 == 1 ? a_ : b_;
        const std::string name = buzzerCode_ % 2 == 1 ? "A警報リレー" : "B警報リレー";
        const bool whileOn = buzzerCode_ <= 2;
        if (relay.switchedOn) {
            if (!buzzer_.IsOn())
                buzzer_.Open(t, name + "がON");
            buzzerUntil_ = t + buzzerTime_;  // BuzzerTimeFromLatestOn
        }
        if (!buzzer_.IsOn())
            return;
        if (whileOn && relay.switchedOff)
            buzzer_.Close(t, name + "がOFF");
        else if (!whileOn && t >= buzzerUntil_)
            buzzer_.Close(t, "設定時間 " + std::to_string(buzzerTime_ / 10) + "秒が経過");
    }

    // RecordingEndBelowStart: the start threshold holds the recording on.
    void SwitchRecording(Tenths t)
    {
        if (!recordingUsed_)
            return;
        const int intensity = IntensityAt(t);
        if (!recording_.IsOn() && intensity >= recordStart_)
            recording_.Open(t, "震度" + TenthsText(recordStart_) + "以上");
        else if (recording_.IsOn() && intensity < recordStart_ && intensity <= recordEnd_)
            recording_.Close(t, "震度" + TenthsText(recordEnd_) + "以下");
    }

    void Count(int intensity)
    {
        for (AlarmRelay* relay : {&a_, &b_}) {
            if (!relay->trace.IsOn())
                relay->held = intensity >= relay->threshold ? relay->held + 1 : 0;
            else
                relay->released = intensity <= releaseThreshold_ ? relay->released + 1 : 0;
        }
        if (releaseArmed_)
            releaseHeld_ = intensity <= releaseThreshold_ ? releaseHeld_ + 1 : 0;
    }

    // Something still counts towards a switch that no further sample can stop.
    bool Pending() const
    {
        const auto alarmPending = [](const AlarmRelay& relay) {
            return relay.trace.IsOn() && relay.offCode != kAlarmStopButton;
        };
        const bool buzzerTimed = buzzer_.IsOn() && buzzerCode_ > 2;
        const bool releaseTimed = c_.IsOn() && ReleaseBySetTime();
        return alarmPending(a_) || alarmPending(b_) || releaseArmed_ || releaseTimed || buzzerTimed ||
               recording_.IsOn();
    }

    const IntensityCourse& course_;
    Timeline& timeline_;
    AlarmRelay a_;
    AlarmRelay b_;
    int releaseThreshold_;
    Tenths releaseContinuation_;
    int cCode_;
    Tenths cSetTime_;
    std::string cSetTimeCause_;
    LaneTrace c_;
    bool releaseArmed_ = false;
    Tenths releaseHeld_ = 0;
    Tenths cOnAt_ = 0;
    int buzzerCode_;
    Tenths buzzerTime_;
    LaneTrace buzzer_;
    Tenths buzzerUntil_ = 0;
    bool recordingUsed_;
    int recordStart_;
    int recordEnd_;
    LaneTrace recording_;
};

}  // namespace

std::string_view LaneKey(Lane lane)
{
    constexpr std::array<std::string_view, kLanes.size()> keys = {"A", "B", "C", "buzzer", "recording"};
    return keys[static_cast<std::size_t>(lane)];
}

std::string_view LaneLabel(Lane lane)
{
    constexpr std::array<std::string_view, kLanes.size()> codeKeys = {"APR", "BPR", "CPR", "BZC", "DPR"};
    return kParameters[Index(codeKeys[static_cast<std::size_t>(lane)])].group;
}

std::string SettingsFault(const settings::SettingsValues& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string fault = settings::ValueRangeFault(i, values[i]);
        if (!fault.empty())
            return settings::ParameterLabel(kParameters[i]) + ": " + fault;
    }
    return {};
}

Timeline BuildTimeline(const settings::SettingsValues& values, const IntensityCourse& course)
{
    Timeline timeline;
    Stepper stepper(values, course, timeline);
    stepper.Run();
    timeline.idleCauses = stepper.IdleCauses();
    timeline.courseEnd = static_cast<Tenths>(course.samples.size());
    timeline.end = timeline.courseEnd;
    for (const std::vector<Interval>& lane : timeline.lanes)
        for (const Interval& interval : lane)
            timeline.end = std::max({timeline.end, interval.on, interval.off.value_or(0)});
    timeline.maxIntensity =
        course.samples.empty() ? 0 : *std::max_element(course.samples.begin(), course.samples.end());
    // OneCourseOneEvent: the relays that switched on anywhere in the course.
    const std::array<int, 3> bits = {kRelayA, kRelayB, kRelayC};
    for (std::size_t relay = 0; relay < bits.size(); ++relay)
        if (!timeline.lanes[relay].empty())
            timeline.relays |= bits[relay];
    return timeline;
}

}  // namespace quivo::preview
