// The dialogs' "報告書を作成..." from the texts to the browser.
#include "report/report_job.h"

#include "operations/device_session.h"
#include "operations/job_file.h"
#include "operations/proposed_file_name.h"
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
    // ReadUnit writes its facts wherever context.record points, so the pointer is moved to `facts`
    // for the read.
    operations::WorkRecord* const kept = context.record;
    context.record = &facts;
    const operations::Outcome read = operations::ReadUnit(context);
    // The pointer is restored before anything else. Otherwise the context would keep pointing at
    // `facts`, which lives in MakeReport's frame, after the report is made.
    context.record = kept;
    if (kept != nullptr) {
        *kept = facts;
        if (!kept->operation.empty())
            kept->operation = "report";
    }
    return read;
}

// What became of the PDF, said after the page's path. Only the Windows dialog gives no
// printer: its users print from the browser, whose print dialog offers a PDF printer.
std::string PdfWords(const std::string& page, const std::string& pdfPath, operations::PagePrinter* printer)
{
    // With no printer the words say how to make the PDF from the browser instead.
    if (printer == nullptr)
        return "PDF は作っていません。PDF にするには、ブラウザーで印刷し、プリンターに「Microsoft Print to PDF」"
               "(ブラウザーによっては「PDF に保存」) を選んでください。";
    // An empty result means the printer made no PDF; nothing is written then.
    const std::optional<std::string> pdf = printer->PrintPdf(page);
    if (!pdf)
        return "PDF は作れませんでした。PDF にするには、ブラウザーで印刷し、「PDF に保存」を選んでください。";
    // Links at the PDF's path are followed, so a link there has its target replaced.
    const platform::ReplaceOutcome written = platform::ReplaceFileContent(pdfPath, *pdf, platform::FileLinks::Follow);
    if (written.result != platform::ReplaceResult::Written)
        return "PDF は " + pdfPath + " に書き込めませんでした: " + settings::SystemErrorText(written.error);
    return "PDF: " + pdfPath;
}

operations::ReportTexts TextsOf(const operations::JobDetails& details)
{
    // Aggregate order: these must stay in the order of ReportTexts' fields, or texts land under
    // the wrong headings.
    return {details.site,  details.address,    details.place,      details.serial,
            details.owner, details.contractor, details.technician, details.note};
}

}  // namespace

std::string PdfPathBeside(const std::string& htmlPath)
{
    // Only these four spellings are replaced. For example, "a.html" gives "a.pdf", while "a.Html"
    // matches none and gives "a.Html.pdf".
    for (const std::string_view extension : {".html", ".htm", ".HTML", ".HTM"})
        if (htmlPath.ends_with(extension))
            return htmlPath.substr(0, htmlPath.size() - extension.size()) + ".pdf";
    return htmlPath + ".pdf";
}

operations::Outcome MakeReport(operations::DialogContext& context, const std::string& openedAt)
{
    // The open job is read once; it decides both what fills the form and whether the report
    // gathers the job's records or the port's.
    const operations::OpenJob open = operations::ReadOpenJob();
    const bool inJob = open.state == operations::JobFileState::Open;
    const std::optional<operations::ReportTexts> typed =
        context.reportForm->Ask(inJob ? TextsOf(open.job.details) : operations::ReportTexts{});
    if (!typed)
        return {OutcomeKind::RefusedByUser};
    operations::WorkRecord facts;
    // A read that did not finish is returned as it is; what ended it has already been shown.
    if (const operations::Outcome read = ReadForReport(context, facts); !read.Done())
        return read;
    // Both the values and the history must have been read, since the report's settings and history
    // sections are made from them.
    if (!facts.values || !facts.history)
        return operations::Tell(context, OutcomeKind::CommunicationError, "装置から読み込んだ値がありません",
                                kReportCaption);

    // The site typed for this report names it; the open job's when none was typed.
    const std::optional<std::string> path =
        context.files.Choose({operations::FileDialogKind::Save, "名前を付けて保存:報告書", context.startDirectory,
                              "html", operations::ProposedFileNameNow("設定報告書", "html", typed->site)});
    if (!path)
        return {OutcomeKind::RefusedByUser};
    const std::string port = context.unit.PortName();
    UnitRead unit = UnitReadOf(*facts.values, *facts.history);
    // Without a job, records are gathered from the dialog's last read of the port, or from
    // `openedAt` when there was none.
    const std::string page = CommissioningReportHtml(
        inJob ? GatherJobReport(open.job, *typed, std::move(unit), port)
              : GatherReport(*typed, std::move(unit), port, {JobStart::Kind::DialogRead, openedAt}));
    // The page is written before any PDF is tried, so a failed PDF never keeps the page from being
    // saved.
    const platform::ReplaceOutcome written = settings::ReplaceTextFile(*path, page);
    if (written.result != platform::ReplaceResult::Written)
        return operations::Tell(context, OutcomeKind::LocalFileError,
                                *path + " に書き込めません: " + settings::SystemErrorText(written.error),
                                kReportCaption);
    // The PDF words are made before the browser opens, so both the success box and the error
    // message carry them.
    const std::string pdfWords = PdfWords(page, PdfPathBeside(*path), context.pdfPrinter);
    if (!context.browser->Open(*path))
        return operations::Tell(context, OutcomeKind::LocalFileError,
                                *path + " に報告書を書き込みましたが、ブラウザーで開けませんでした\n" + pdfWords,
                                kReportCaption);
    context.boxes.Show("報告書を書き込み、ブラウザーで開きました: " + *path + "\n" + pdfWords, kReportCaption,
                       operations::BoxButtons::Ok);
    return {};
}

operations::Outcome MakeRecordedReport(operations::DialogContext& context, operations::WorkRecorder& recorder,
                                       const std::string& openedAt)
{
    // The job's state is taken before the run, so a job that the run itself ends is still ended
    // here as it was open when the report began.
    const operations::OpenJob open = operations::ReadOpenJob();
    const operations::Outcome made =
        recorder.Run([&](operations::DialogContext& job) { return MakeReport(job, openedAt); }, context);
    // EndJob runs only after Run returns, once the report's record is written.
    if (!made.Done() || open.state != operations::JobFileState::Open)
        return made;
    context.boxes.Show(operations::EndJob(open.job.id, recorder.program()).message, kReportCaption,
                       operations::BoxButtons::Ok);
    return made;
}

}  // namespace quivo::report
