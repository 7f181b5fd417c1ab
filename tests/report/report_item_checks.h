// What both dialogs' "報告書を作成..." tests look for once the item has run against the demo
// unit with the read's boxes and the file choice answered from a script.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "operations/browser_opener.h"
#include "tests/operations/operation_harness.h"

namespace quivo::report::testing {

/// The texts both tests type: markup characters in the site, which the page must escape.
inline constexpr const char* kTypedSite = "中央ビル <東棟> & 別館";
inline constexpr const char* kTypedPlace = "B1 電気室";
inline constexpr const char* kTypedTechnician = "山田";

/// Records the files it is asked to open and opens none.
class RecordingBrowser final : public operations::BrowserOpener {
public:
    bool Open(const std::string& path) override
    {
        opened.push_back(path);
        return true;
    }
    std::vector<std::string> opened;
};

inline std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The read asked its question, the save dialog was asked for *.html, the page at `path`
/// holds the typed texts escaped and the demo unit's history rated, and the browser was
/// asked to open it.
inline void ExpectTypedReport(const operations::testing::ScriptedBoxes& boxes,
                              const operations::testing::ScriptedFiles& files, const RecordingBrowser& browser,
                              const std::filesystem::path& path)
{
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.front().text, "開始しますか?");
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].extension, "html");
    ASSERT_EQ(browser.opened, std::vector<std::string>{path.string()}) << boxes.shown.back().text;
    const std::string html = FileText(path);
    EXPECT_NE(html.find("中央ビル &lt;東棟&gt; &amp; 別館"), std::string::npos);
    EXPECT_NE(html.find(kTypedPlace), std::string::npos);
    EXPECT_NE(html.find("<tr><th>最大震度</th><td>5.8</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>震度階級</th><td>6弱</td>"), std::string::npos);
}

/// Nothing was asked, read, written or opened after the small dialog.
inline void ExpectNothingMore(const operations::testing::ScriptedBoxes& boxes,
                              const operations::testing::ScriptedFiles& files, const RecordingBrowser& browser,
                              const std::filesystem::path& path)
{
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(files.requests.empty());
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace quivo::report::testing
