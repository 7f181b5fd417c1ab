// Runs an operation of the main dialog off its front-end's thread.
#include "operations/operation_runner.h"

#include <cstdio>
#include <optional>
#include <thread>

#include "operations/carried_services.h"
#include "operations/panel_unit_view.h"

namespace quivo::operations {
namespace {

// After the program's stop nobody may be there to answer a box, and the program is to end:
// the box's text goes to standard error, a question is taken as No.
class BoxesAfterStop final : public MessageBoxes {
public:
    BoxesAfterStop(MessageBoxes& boxes, const StopRequest* stop) : boxes_(boxes), stop_(stop) {}

    BoxAnswer Show(const std::string& text, const std::string& caption, BoxButtons buttons) override
    {
        if (!Stopped())
            return boxes_.Show(text, caption, buttons);
        std::fprintf(stderr, "quivo: %s\n", text.c_str());
        return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
    }

    BoxAnswer Ask(QuestionKind kind, const std::string& text, const std::string& caption, BoxButtons buttons) override
    {
        return Stopped() ? Show(text, caption, buttons) : boxes_.Ask(kind, text, caption, buttons);
    }

private:
    bool Stopped() const { return stop_ != nullptr && stop_->Requested(); }

    MessageBoxes& boxes_;
    const StopRequest* stop_;
};

}  // namespace

OperationRunner::OperationRunner(FrontEnd& frontEnd, link::SerialPort& port, std::string startDirectory,
                                 StartValues* startValues)
    : frontEnd_(frontEnd), port_(port), startDirectory_(std::move(startDirectory)), startValues_(startValues)
{}

bool OperationRunner::Run(const std::function<void(DialogContext&)>& operation)
{
    if (running_)
        return false;
    running_ = true;

    // The services are taken here, on the front-end's thread; the worker reaches them only
    // through the carried ones.
    const CallCarrier carry = [this](const std::function<void()>& call) { frontEnd_.Carry(call); };
    const StopRequest* const stop = frontEnd_.ProgramStopRequest();
    BoxesAfterStop boxesAfterStop(frontEnd_.Boxes(), stop);
    CarriedPanel panel(frontEnd_.Controls(), carry);
    CarriedBoxes boxes(boxesAfterStop, carry);
    CarriedFiles files(frontEnd_.Files(), carry);
    CarriedNotices notices(frontEnd_.Notices(), carry);
    CarriedReportForm reportForm(frontEnd_.ReportForm(), carry);
    CarriedBrowser browser(frontEnd_.Browser(), carry);
    CarriedJobForm jobForm(frontEnd_.JobForm(), carry);
    PanelUnitView unit(panel);
    DialogContext context{unit, boxes, files, notices, port_, startDirectory_, stop};
    context.startValues = startValues_;
    context.reportForm = &reportForm;
    context.browser = &browser;
    context.jobForm = &jobForm;
    std::optional<CarriedPagePrinter> pdfPrinter;
    if (PagePrinter* printer = frontEnd_.PdfPrinter()) {
        pdfPrinter.emplace(*printer, carry);
        context.pdfPrinter = &*pdfPrinter;
    }

    frontEnd_.HoldInput(true);
    bool ended = false;  // the front-end's thread's: set by the worker's last carried call
    std::thread worker([&] {
        operation(context);
        frontEnd_.Carry([&ended] { ended = true; });
    });
    frontEnd_.ServeUntil([&ended] { return ended; });
    worker.join();
    frontEnd_.HoldInput(false);
    running_ = false;
    frontEnd_.AfterOperation();
    if (stop != nullptr && stop->Requested())
        frontEnd_.EndAfterStop();
    return true;
}

}  // namespace quivo::operations
