// The report printed to PDF by Qt's PDF writer, as the dialog saves it beside the page: a PDF
// document, one A4 page for a normal job.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "report/report_html.h"
#include "tests/report/normal_job.h"
#include "ui/qt/page_pdf.h"

namespace quivo::ui {
namespace {

// The page objects the writer made: "/Type /Page", not the page tree's "/Type /Pages".
std::ptrdiff_t PageCount(const std::string& pdf)
{
    const std::regex page("/Type\\s*/Page[^s]");
    return std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator());
}

TEST(PagePdf, ANormalJobIsOneA4Page)
{
    const std::optional<std::string> pdf = PrintPageToPdf(report::CommissioningReportHtml(report::test::NormalJob()));
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->starts_with("%PDF-")) << pdf->substr(0, 20);
    EXPECT_EQ(PageCount(*pdf), 1);
    // A4 in points: 595 × 842.
    EXPECT_TRUE(std::regex_search(*pdf, std::regex("/MediaBox \\[0 0 595(\\.0*)? 842(\\.0*)?\\]"))) << "not A4";
}

TEST(PagePdf, ALongerPageGoesOnToMorePages)
{
    report::ReportInput input = report::test::LongJob();
    for (int line = 0; line < 60; ++line)
        input.job.note += "\n備考の行";
    const std::optional<std::string> pdf = PrintPageToPdf(report::CommissioningReportHtml(input));
    ASSERT_TRUE(pdf);
    EXPECT_GE(PageCount(*pdf), 2);
}

}  // namespace
}  // namespace quivo::ui
