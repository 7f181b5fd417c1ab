// The dialogs' "報告書を作成..." from the texts to the browser.
#include "report/report_job.h"

#include "operations/device_session.h"
#include "operations/read_from_device.h"
#include "report/report_gathering.h"
#include "report/report_html.h"
#include "settings/text_file.h"

namespace quivo::report {
namespace {

using operations::OutcomeKind;

// The read's facts go to the job's record when the dialog keeps one, else to the job alone.
operations::Outcome ReadForReport(operations::DialogContext& context, operations::WorkRecord& facts)
{
    operations::WorkRecord* const kept = context.record;
    context.record = &facts;
    const operations::Outcome read = operations::ReadUnit(context);
    context.record = kept;
    if (kept != nullptr) {
        *kept = facts;
        if (!kept->operation.empty())
            kept->operation = "report";
    }
    return read;
}

}  // namespace

operations::Outcome MakeReport(operations::DialogContext& context, const std::string& openedAt)
{
    const std::optional<operations::ReportTexts> typed = context.reportForm->Ask();
    if (!typed)
        return {OutcomeKind::RefusedByUser};
    operations::WorkRecord facts;
    if (const operations::Outcome read = ReadForReport(context, facts); !read.Done())
        return read;
    if (!facts.values || !facts.history)
        return operations::Tell(context, OutcomeKind::CommunicationError, "装置から読み込んだ値がありません",
                                kReportCaption);

    const std::optional<std::string> path = context.files.Choose(
        {operations::FileDialogKind::Save, "名前を付けて保存:報告書", context.startDirectory, "html"});
    if (!path)
        return {OutcomeKind::RefusedByUser};
    const std::string port = context.unit.PortName();
    const std::string page = CommissioningReportHtml(
        GatherReport(*typed, UnitReadOf(*facts.values, *facts.history), port, {JobStart::Kind::DialogRead, openedAt}));
    const platform::ReplaceOutcome written = settings::ReplaceTextFile(*path, page);
    if (written.result != platform::ReplaceResult::Written)
        return operations::Tell(context, OutcomeKind::LocalFileError,
                                *path + " に書き込めません: " + settings::SystemErrorText(written.error),
                                kReportCaption);
    if (!context.browser->Open(*path))
        return operations::Tell(context, OutcomeKind::LocalFileError,
                                *path + " に報告書を書き込みましたが、ブラウザーで開けませんでした", kReportCaption);
    return {};
}

}  // namespace quivo::report
