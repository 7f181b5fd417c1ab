// The report as a browser prints it: headless Chromium prints the page to PDF and poppler's
// tools count and read its pages. A normal job takes one A4 page, and a job too long for one
// never leaves the signature alone on a page. Skipped where Chromium or poppler is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "report/report_html.h"
#include "tests/report/normal_job.h"

namespace quivo::report {
namespace {

// What a command printed on its standard output; nothing when it could not run or failed.
std::optional<std::string> OutputOf(const std::string& command)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return std::nullopt;
    std::string output;
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, read);
    return output;
}

bool Found(const char* program)
{
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

class PrintedReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Found("chromium") || !Found("pdfinfo") || !Found("pdftotext"))
            GTEST_SKIP() << "printing the report needs chromium and poppler-utils (pdfinfo, pdftotext); "
                            "install them to hold the report to its pages";
    }

    // The page printed by Chromium as a user's browser prints it, without its header and
    // footer; the number of pages.
    int Print(const ReportInput& input)
    {
        const std::filesystem::path page = Scratch(".html");
        std::filesystem::remove(pdf_);
        std::ofstream(page, std::ios::binary) << CommissioningReportHtml(input);
        // The sandbox needs user namespaces, which a container or a root session lacks; the
        // page runs no script.
        const std::string print =
            "timeout 100 chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer "
            "--user-data-dir=" +
            Scratch(".profile").string() + " --print-to-pdf=" + pdf_.string() + " file://" + page.string() +
            " >/dev/null 2>&1";
        EXPECT_EQ(std::system(print.c_str()), 0) << print;
        const std::optional<std::string> info = OutputOf("pdfinfo " + pdf_.string());
        const std::size_t at = info ? info->find("Pages:") : std::string::npos;
        return at == std::string::npos ? 0 : std::atoi(info->c_str() + at + 6);
    }

    std::string PageText(int page)
    {
        const std::string number = std::to_string(page);
        return OutputOf("pdftotext -f " + number + " -l " + number + " " + pdf_.string() + " -").value_or("");
    }

    // The test's own files: ctest runs the tests of this program side by side, and Chromium
    // keeps a profile folder to one browser at a time.
    static std::filesystem::path Scratch(const char* extension)
    {
        return std::filesystem::current_path() /
               (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + extension);
    }

    std::filesystem::path pdf_ = Scratch(".pdf");
};

TEST_F(PrintedReport, ANormalJobTakesOneA4Page)
{
    EXPECT_EQ(Print(test::NormalJob()), 1);
    const std::optional<std::string> info = OutputOf("pdfinfo " + pdf_.string());
    ASSERT_TRUE(info);
    EXPECT_NE(info->find("(A4)"), std::string::npos) << *info;
}

// Nine events, a broken rule marked, a write that failed after the one that went through.
TEST_F(PrintedReport, ANormalJobWithAFullHistoryTakesOnePage)
{
    ReportInput input = test::LongJob();
    input.job = test::NormalJob().job;
    EXPECT_EQ(Print(input), 1);
}

// Every detail typed at length pushes the end of the report to a second page: the history
// goes with the signature, and no page ends with a heading.
TEST_F(PrintedReport, TheSignatureIsNeverAloneOnAPage)
{
    const int pages = Print(test::LongJob());
    ASSERT_GE(pages, 2);
    const std::string last = PageText(pages);
    EXPECT_NE(last.find("所有者 (立会者)"), std::string::npos) << last;
    EXPECT_NE(last.find("計測最大震度と履歴"), std::string::npos) << last;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PageText(page);
        const std::size_t end = text.find_last_not_of(" \n\f");
        for (const char* heading : {"変更した設定", "設定内容", "動作試験", "計測最大震度と履歴", "確認"})
            EXPECT_FALSE(end != std::string::npos && text.substr(0, end + 1).ends_with(heading))
                << "page " << page << " ends with its heading " << heading;
    }
}

}  // namespace
}  // namespace quivo::report
