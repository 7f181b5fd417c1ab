// Timing one operation: wall clock, CPU clock, the bytes on the line, and the floor the run is
// held against.
#include "bench/bench_run.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "bench/protocol_floor.h"
#include "link/serial_port.h"
#include "operations/dialog_context.h"
#include "operations/headless_wait_notice.h"
#include "operations/panel_unit_view.h"
#include "operations/read_from_device.h"
#include "operations/write_to_device.h"
#include "panel/headless_panel.h"
#include "panel/start_state.h"
#include "platform/process/cpu_time.h"

namespace quivo::bench {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration_cast;
using std::chrono::microseconds;

// The bench is the user who clicked the button: every question is answered Yes.
class YesBoxes final : public operations::MessageBoxes {
public:
    operations::BoxAnswer Show(const std::string&, const std::string&, operations::BoxButtons buttons) override
    {
        return buttons == operations::BoxButtons::Ok ? operations::BoxAnswer::Ok : operations::BoxAnswer::Yes;
    }
};

// Neither operation chooses a file.
class NoFiles final : public operations::FileChooser {
public:
    std::optional<std::string> Choose(const operations::FileDialogRequest&) override { return std::nullopt; }
};

// What the port's trace sees of one run: the bytes each way, and the moments of the first
// and last byte and of the handshake's answer.
class LineWatch {
public:
    void Saw(bool sent, std::string_view bytes)
    {
        const auto now = Clock::now();
        if (!first_)
            first_ = now;
        last_ = now;
        if (sent) {
            sentBytes += bytes.size();
            if (!etxSent_ && bytes == "\x03")
                etxSent_ = now;
        } else {
            receivedBytes += bytes.size();
            if (etxSent_ && !entered_)
                entered_ = now;
        }
    }

    microseconds Entry() const
    {
        return entered_ ? duration_cast<microseconds>(*entered_ - *etxSent_) : microseconds{0};
    }

    // The part of [start, end] before the first byte and after the last: the whole of it
    // when no byte went either way.
    microseconds Outside(Clock::time_point start, Clock::time_point end) const
    {
        if (!first_)
            return duration_cast<microseconds>(end - start);
        return duration_cast<microseconds>((*first_ - start) + (end - last_));
    }

    std::size_t sentBytes = 0;
    std::size_t receivedBytes = 0;

private:
    std::optional<Clock::time_point> first_;
    Clock::time_point last_{};
    std::optional<Clock::time_point> etxSent_;
    std::optional<Clock::time_point> entered_;
};

}  // namespace

RunMeasurement FailedRun(std::string why)
{
    RunMeasurement measurement;
    measurement.failure = std::move(why);
    return measurement;
}

RunMeasurement MeasureRun(Operation operation, const std::string& portName)
{
    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    panel.SetItems(res::ControlId::PortList, {portName});
    panel.SetSelection(res::ControlId::PortList, 0);
    operations::PanelUnitView unit(panel);
    operations::HeadlessWindowState window;
    operations::HeadlessWaitNotices notices(window);
    YesBoxes boxes;
    NoFiles files;
    link::SerialPort port;
    // No file dialog opens, so there is no start-up directory to seed one.
    operations::DialogContext context{unit, boxes, files, notices, port, std::string()};
    // The command line's write: the backup read and the read-back are runs of the read.
    context.guardedWrite = false;
    LineWatch watch;
    port.SetTrace([&watch](bool sent, std::string_view bytes) { watch.Saw(sent, bytes); });

    const auto cpuStart = platform::ProcessCpuTime();
    const auto start = Clock::now();
    const operations::Outcome outcome =
        operation == Operation::Read ? operations::ReadUnit(context) : operations::WriteUnit(context);
    const auto end = Clock::now();

    RunMeasurement measurement;
    measurement.cpu = platform::ProcessCpuTime() - cpuStart;
    measurement.ok = outcome.Done();
    if (!measurement.ok) {
        measurement.failure = outcome.caption + ": " + outcome.text;
        std::ranges::replace(measurement.failure, '\n', ' ');
    }
    measurement.wall = duration_cast<microseconds>(end - start);
    measurement.entry = watch.Entry();
    measurement.outside = watch.Outside(start, end);
    measurement.sentBytes = watch.sentBytes;
    measurement.receivedBytes = watch.receivedBytes;
    const auto pauses = operation == Operation::Read ? kReadPauses : kWritePauses;
    measurement.floor = pauses + WireTime(measurement.sentBytes + measurement.receivedBytes);
    return measurement;
}

}  // namespace quivo::bench
