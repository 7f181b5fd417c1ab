// The record window without its window: the filter by job, port and date, the dates a user may
// type, the listing newest first with its choices, a record in full, a record that cannot be
// read; and the names the save dialogs propose.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "operations/proposed_file_name.h"
#include "operations/record_view.h"
#include "operations/record_words.h"
#include "settings/parameter_meaning.h"
#include "tests/operations/sample_record.h"
#include "tests/support/state_folder_test.h"

namespace quivo::operations {
namespace {

using testing::SampleRecord;

// Each set field is compared whole. COM31 and COM both fail against COM3, so a port matches
// neither as a prefix nor by containing the filter's text. One field that differs, COM4 in the
// last case, is enough to reject the record.
TEST(RecordFilter, EachFieldKeepsItsOwnRecords)
{
    const WorkRecord record = SampleRecord("2026-12-17T14:03:12+09:00", "COM3", "20261217-140312-04718263", "read");
    struct Case {
        RecordFilter filter;
        bool matches;
    };
    const Case cases[] = {
        {{}, true},
        {{"20261217-140312-04718263", "", ""}, true},
        {{"20261217-140312-04718264", "", ""}, false},
        {{"", "COM3", ""}, true},
        {{"", "COM31", ""}, false},
        {{"", "COM", ""}, false},
        {{"", "", "2026-12-17"}, true},
        {{"", "", "2026-12-18"}, false},
        {{"", "", "2026-12"}, false},  // a date is a whole day, never a prefix of one
        {{"20261217-140312-04718263", "COM3", "2026-12-17"}, true},
        {{"20261217-140312-04718263", "COM4", "2026-12-17"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordMatches(record, c.filter), c.matches)
            << c.filter.job << " / " << c.filter.port << " / " << c.filter.date;
    // A record made outside a job passes only a filter that names no job.
    EXPECT_FALSE(RecordMatches(SampleRecord("2026-12-17T14:03:12+09:00", "COM3", "", "read"),
                               {"20261217-140312-04718263", "", ""}));
}

// Only YYYY-MM-DD with two ASCII digits for month and day, naming a real day, passes. 2000 and
// 2028 have 29 February, while 2026 is no leap year and 2100, a century year not divisible by 400,
// is none either.
TEST(RecordFilter, OnlyDaysOfTheCalendarAreDates)
{
    for (const char* date : {"2026-12-17", "2028-02-29", "2000-02-29", "2026-01-31", "1999-12-31"})
        EXPECT_TRUE(IsCalendarDate(date)) << date;
    for (const char* text : {"2026-13-45", "2026-02-29", "2100-02-29", "2026-04-31", "2026-00-10", "2026-01-00",
                             "2026-1-5", "2026/12/17", "20261217", "2026-12-17 ", "２０２６-12-17", "abcd-ef-gh", ""})
        EXPECT_FALSE(IsCalendarDate(text)) << text;
    // Unlike IsCalendarDate, DateFault finds no fault in an empty text, so a date left empty is
    // accepted. For a wrong date, its words quote what was typed.
    EXPECT_EQ(DateFault(""), "");
    EXPECT_EQ(DateFault("2026-12-17"), "");
    EXPECT_NE(DateFault("2026-13-45").find("2026-13-45"), std::string::npos) << DateFault("2026-13-45");
}

// The name joins what, the site trimmed of outer spaces and the time's day as YYYYMMDD, with
// underscores between them. An empty or blank site drops its part. Each character a file name must
// not hold, control characters included, becomes an underscore, so 行1\n行2\t\x7f gives 行1_行2__
// before the separator.
TEST(ProposedFileName, WhatTheSiteAndTheDay)
{
    struct Case {
        const char* what;
        const char* site;
        const char* extension;
        const char* name;
    };
    const Case cases[] = {
        {"設定", "中央ビル", "csv", "設定_中央ビル_20261217.csv"},
        {"設定報告書", "中央ビル", "html", "設定報告書_中央ビル_20261217.html"},
        {"設定", "", "csv", "設定_20261217.csv"},
        {"設定報告書", "   ", "html", "設定報告書_20261217.html"},
        {"設定", " 中央ビル 3F ", "csv", "設定_中央ビル 3F_20261217.csv"},
        {"設定", "A\\B/C:D*E?F\"G<H>I|J", "csv", "設定_A_B_C_D_E_F_G_H_I_J_20261217.csv"},
        {"設定", "行1\n行2\t\x7f", "csv", "設定_行1_行2___20261217.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedFileName(c.what, c.site, "2026-12-17T14:03:12+09:00", c.extension), c.name) << c.site;
}

// A failed write with a two-line message, sent values and no before values; each expected line is
// looked for anywhere in the list, not at a fixed place.
TEST(RecordWords, ARecordInFullNamesEachOfItsFields)
{
    WorkRecord write = SampleRecord("2026-12-17T14:05:00+09:00", "COM3", "20261217-140312-04718263", "write");
    write.port.description = "USB Serial Port";
    write.port.vendorId = "0403";
    write.port.productId = "6001";
    write.unit = "TX-1";
    write.ok = false;
    write.message = "書き込みに失敗しました\n装置が応答しません";
    write.sent = settings::SettingsValues{};
    write.verified = false;
    const std::vector<std::string> lines = RecordDetailWords(7, write);
    const auto has = [&](const std::string& line) { return std::ranges::find(lines, line) != lines.end(); };
    EXPECT_TRUE(has("番号: 7"));
    EXPECT_TRUE(has("ポート: COM3 (USB Serial Port, 0403:6001)"));
    EXPECT_TRUE(has("作業: 書き込み"));
    EXPECT_TRUE(has("結果: 失敗"));
    // The first line of the message follows the label and each later line is indented by two
    // spaces, while ResultWords keeps only the first.
    EXPECT_TRUE(has("メッセージ: 書き込みに失敗しました"));
    EXPECT_TRUE(has("  装置が応答しません"));
    EXPECT_TRUE(has("作業ID: 20261217-140312-04718263"));
    EXPECT_TRUE(has("装置の製造番号: TX-1"));
    EXPECT_TRUE(has("書き込み後の確認: 不一致"));
    EXPECT_TRUE(has("書き込み前の設定: 不明"));
    EXPECT_TRUE(has("書き込んだ設定:"));
    EXPECT_TRUE(has("  " + SettingsWords(*write.sent)[0]));
    EXPECT_EQ(ResultWords(write), "失敗: 書き込みに失敗しました");
    EXPECT_EQ(RecordTimeWords(write), "2026-12-17 14:05:00");
}

// A maximum of 52 reads as 5.2 with its class words. Every slot but the first holds {99, 0}, which
// the words give as none, and relays 0b011 list A and B.
TEST(RecordWords, TheHistoryWithItsClasses)
{
    WorkRecord read = SampleRecord("2026-12-17T14:05:00+09:00", "COM3", "", "read");
    read.history = protocol::HistoryReport{};
    read.history->maxIntensity = 52;
    read.history->entries.fill({99, 0});
    read.history->entries[0] = {52, 0b011};
    const std::vector<std::string> lines = RecordDetailWords(1, read);
    EXPECT_NE(std::ranges::find(lines, "計測最大震度: 5.2 (震度5強)"), lines.end());
    EXPECT_NE(std::ranges::find(lines, "履歴 1: 5.2 (震度5強) 動作 A・B"), lines.end());
    EXPECT_NE(std::ranges::find(lines, "履歴 2: なし"), lines.end());
    EXPECT_NE(std::ranges::find(lines, "作業ID: なし"), lines.end());
}

class RecordViewTest : public quivo::testing::StateFolderTest {};

// Newest first, numbered by place in the whole record; the filter's choices from the record;
// a date that is none refused in words and the list kept.
TEST_F(RecordViewTest, ListsNewestFirstUnderItsFilter)
{
    // Appended oldest first, the records take the numbers 1 to 4 by place, and the listing turns
    // them round so number 4 comes first.
    ASSERT_EQ(AppendWorkRecord(SampleRecord("2026-12-16T09:00:00+09:00", "COM4", "", "read")).error, 0);
    ASSERT_EQ(AppendWorkRecord(SampleRecord("2026-12-17T14:03:12+09:00", "COM3", "job-1", "job-start")).error, 0);
    ASSERT_EQ(AppendWorkRecord(SampleRecord("2026-12-17T14:04:00+09:00", "COM3", "job-1", "read")).error, 0);
    ASSERT_EQ(AppendWorkRecord(SampleRecord("2026-12-17T15:00:00+09:00", "COM3", "job-2", "read")).error, 0);

    RecordView view;
    view.Read();
    EXPECT_EQ(view.ReadFault(), "");
    ASSERT_EQ(view.Listed().size(), 4u);
    EXPECT_EQ(view.Listed().front()->number, 4u);
    EXPECT_EQ(view.Jobs(), (std::vector<std::string>{"job-2", "job-1"}));
    EXPECT_EQ(view.Ports(), (std::vector<std::string>{"COM3", "COM4"}));
    // The third listed is number 2, the job start, with each column of its row given as text.
    EXPECT_EQ(RecordRowOf(*view.Listed()[2]),
              (RecordRow{"2", "2026-12-17 14:03:12", "COM3", "作業開始", "成功", "job-1"}));

    // Numbers keep their place in the whole record, 3 and 2 here, not their place in the filtered
    // list.
    ASSERT_TRUE(view.SetFilter("job-1", "", ""));
    ASSERT_EQ(view.Listed().size(), 2u);
    EXPECT_EQ(view.Listed()[0]->number, 3u);
    EXPECT_EQ(view.Listed()[1]->number, 2u);

    ASSERT_TRUE(view.SetFilter("", "COM4", "2026-12-16"));
    ASSERT_EQ(view.Listed().size(), 1u);
    EXPECT_EQ(view.Listed()[0]->number, 1u);

    // An impossible date is refused: SetFilter returns false, the fault quotes the text, and the
    // previous listing stays.
    EXPECT_FALSE(view.SetFilter("", "", "2026-13-45"));
    EXPECT_NE(view.FilterFault().find("2026-13-45"), std::string::npos);
    EXPECT_EQ(view.Listed().size(), 1u) << "the list stays as it was";

    // A real date clears the fault even though nothing matches, and CountWords then still gives
    // the total, 4.
    ASSERT_TRUE(view.SetFilter("", "", "2026-12-18"));
    EXPECT_EQ(view.FilterFault(), "");
    EXPECT_TRUE(view.Listed().empty());
    EXPECT_EQ(view.CountWords(), "条件に合う記録はありません (記録は 4 件です)");
}

// Records read before the failing file are still listed, and the fault names that file.
TEST_F(RecordViewTest, ARecordThatCannotBeReadIsSaidWithWhatCameBeforeIt)
{
    // With no record at all, CountWords has a sentence of its own, not the one for no match.
    RecordView empty;
    empty.Read();
    EXPECT_EQ(empty.CountWords(), "作業記録はまだありません");

    ASSERT_EQ(AppendWorkRecord(SampleRecord("2026-11-15T19:44:29+09:00", "COM3", "", "read")).error, 0);
    const std::string folder = platform::ListRecordFiles().outcome.path;
    // A directory takes the name of December's file so that it cannot be read as a file. The path
    // goes through u8string so that std::filesystem takes the folder's text as UTF-8.
    std::filesystem::create_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())) /
                                      "work-record-2026-12.jsonl");
    RecordView view;
    view.Read();
    EXPECT_NE(view.ReadFault().find("work-record-2026-12.jsonl"), std::string::npos) << view.ReadFault();
    EXPECT_EQ(view.Listed().size(), 1u);
}

}  // namespace
}  // namespace quivo::operations
