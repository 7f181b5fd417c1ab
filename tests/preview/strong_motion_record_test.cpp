// Strong-motion records read from the agency's CSV form and the K-NET form, as one file, as
// three component files or as their stem, or refused with the file, the line and the reason.
#include <gtest/gtest.h>

#include "preview/strong_motion_record.h"
#include "tests/preview/record_files.h"

namespace quivo::test {
namespace {

using preview::Component;
using preview::RecordFault;
using preview::StrongMotionRecord;

// Reads the named files and returns the record even when the read fails, so a test goes on and its
// later checks fail too; the failure message gives the fault as file:line: reason.
StrongMotionRecord ReadRecord(const std::vector<std::string>& paths)
{
    StrongMotionRecord record;
    RecordFault fault;
    EXPECT_TRUE(preview::ReadStrongMotionRecord(paths, record, fault))
        << fault.file << ":" << fault.line << ": " << fault.what;
    return record;
}

// The record's name is the path exactly as given, and 30000 samples at 100 Hz are its 300 s.
TEST(JmaCsvRecord, ReadsTheAgencysYonagoRecord)
{
    const StrongMotionRecord record = ReadRecord({YonagoCsv()});
    EXPECT_EQ(record.name, YonagoCsv());
    EXPECT_EQ(record.site, "EA0米子市博労町（旧）");  // Shift_JIS in the file
    EXPECT_EQ(record.start, "2000-10-06 13:30:10");
    EXPECT_EQ(record.rate, 100);
    // ASSERT rather than EXPECT, because back() below would read an empty vector if the count were
    // wrong.
    ASSERT_EQ(record.Samples(), 30000u);
    EXPECT_EQ(record.Of(Component::NS)[0], -0.018);
    EXPECT_EQ(record.Of(Component::EW)[1], 0.011);
    EXPECT_EQ(record.Of(Component::UD).back(), -0.562);
}

// The K-NET copy holds each CSV value times 1000 plus an offset of 2500 counts.
void ExpectTheYonagoCopy(const StrongMotionRecord& copy)
{
    // The CSV record is the reference: the K-NET copy must give the same start, rate and length,
    // with each value shifted only by a mean.
    const StrongMotionRecord csv = ReadRecord({YonagoCsv()});
    // The K-NET copy gives the station code alone as its site, where the CSV gives a longer site
    // text.
    EXPECT_EQ(copy.site, "EA0");
    EXPECT_EQ(copy.start, csv.start);
    EXPECT_EQ(copy.rate, csv.rate);
    // Both records are indexed below by the CSV's length, so the counts must match before the
    // loops run.
    ASSERT_EQ(copy.Samples(), csv.Samples());
    for (std::size_t c = 0; c < 3; ++c) {
        // The mean of this CSV component, summed a sample at a time as value / n.
        double csvMean = 0;
        for (double value : csv.accelerations[c])
            csvMean += value / static_cast<double>(csv.Samples());
        // The offset is gone with the mean: what is left is the CSV less its own small mean.
        for (std::size_t i = 0; i < csv.Samples(); i += 997)
            EXPECT_NEAR(copy.accelerations[c][i], csv.accelerations[c][i] - csvMean, 1e-9) << c << " " << i;
    }
}

// The files are named in UD, NS, EW order and the record must still match the CSV, so each
// component is taken from its file's suffix and not from its place in the list.
TEST(KnetRecord, ReadsTheThreeComponentFilesInAnyOrder)
{
    const std::string stem = YonagoStem();
    const StrongMotionRecord record = ReadRecord({stem + ".UD", stem + ".NS", stem + ".EW"});
    EXPECT_EQ(record.name, stem);
    ExpectTheYonagoCopy(record);
}

// One path with no suffix: the reader finds the component files itself.
TEST(KnetRecord, ReadsTheFilesOfACommonStem)
{
    ExpectTheYonagoCopy(ReadRecord({YonagoStem()}));
}

// Surface files ending in 2 are found from the stem. Two lines of eight counts make 16 samples per
// component, and the site is the header's default station TST001.
TEST(KnetRecord, FindsKikNetSurfaceFilesByTheirStem)
{
    const std::string counts = KnetCounts(2);
    for (const char* suffix : {".NS2", ".EW2", ".UD2"})
        WriteScratchFile(std::string("kik") + suffix, KnetHeader() + counts);
    const StrongMotionRecord record = ReadRecord({(ScratchFolder() / "kik").string()});
    EXPECT_EQ(record.Samples(), 16u);
    EXPECT_EQ(record.site, "TST001");
}

// The scale factor "3920(gal)/6182761" multiplies each count by 3920/6182761, so a count of
// 6182761 becomes 3920 gal.
TEST(KnetRecord, TakesTheScaleFactorAndALastShortLine)
{
    const std::string header = KnetHeader("200Hz", "3920(gal)/6182761");
    // Eight zeros, then a last line of three counts, making 11 samples; a short line is accepted
    // here only because it is the last.
    const std::string counts = "0 0 0 0 0 0 0 0\n6182761 0 -6182761\n";
    const std::string ns = WriteScratchFile("scaled.NS", header + counts);
    const std::string ew = WriteScratchFile("scaled.EW", header + counts);
    const std::string ud = WriteScratchFile("scaled.UD", header + counts);
    const StrongMotionRecord record = ReadRecord({ns, ew, ud});
    EXPECT_EQ(record.rate, 200);
    ASSERT_EQ(record.Samples(), 11u);
    // Sample 8 is the first count of the second line. Its counts sum to zero, so removing the mean
    // changes nothing and 6182761 × 3920 / 6182761 stays 3920.
    EXPECT_NEAR(record.Of(Component::EW)[8], 3920, 1e-9);  // the mean of the counts is 0
    EXPECT_NEAR(record.Of(Component::EW)[10], -3920, 1e-9);
}

// One refused read. The name becomes the test's name, the files are written to the scratch folder
// before the read, and named holds the paths passed to the reader, which may name files that were
// never written.
struct RefusedRecord {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // written to the scratch folder
    std::vector<std::string> named;                          // as named to the reader
    const char* faultFile;                                   // "" for a fault of no one file
    // The 1-based line the fault is reported at; 0 where the fault belongs to no one line, as for
    // a missing file or components that disagree.
    int line;
    // A piece of the fault's text; it only has to occur somewhere in fault.what.
    const char* reason;
};

class RecordRefusal : public ::testing::TestWithParam<RefusedRecord> {};

// Each case writes its files, passes the named paths, and expects a refusal that gives the path
// built the same way, the line and the reason.
TEST_P(RecordRefusal, NamesTheFileTheLineAndTheReason)
{
    const RefusedRecord& c = GetParam();
    for (const auto& [name, bytes] : c.files)
        WriteScratchFile(name, bytes);
    std::vector<std::string> paths;
    for (const std::string& name : c.named)
        paths.push_back((ScratchFolder() / name).string());
    StrongMotionRecord record;
    RecordFault fault;
    ASSERT_FALSE(preview::ReadStrongMotionRecord(paths, record, fault));
    // The expected file is the full scratch path, so the reader must report the path as it was
    // given; an empty faultFile expects an empty fault.file.
    const std::string file = *c.faultFile ? (ScratchFolder() / c.faultFile).string() : "";
    EXPECT_EQ(fault.file, file);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_NE(fault.what.find(c.reason), std::string::npos) << fault.what;
}

// kRow is one valid CSV row of three values. kKnet is a valid component file: the header and two
// lines of eight counts, 16 samples.
const std::string kRow = "1.0,2.0,3.0\r\n";
const std::string kKnet = KnetHeader() + KnetCounts(2);

INSTANTIATE_TEST_SUITE_P(
    Csv, RecordRefusal,
    ::testing::Values(
        RefusedRecord{"NoSamples", {{"a.csv", JmaCsvHeader()}}, {"a.csv"}, "a.csv", 0, "加速度の行がありません"},
        RefusedRecord{"TwoColumns",
                      {{"a.csv", JmaCsvHeader() + kRow + "1.0,2.0\r\n"}},
                      {"a.csv"},
                      "a.csv",
                      9,
                      "3つの加速度の行ではありません"},
        RefusedRecord{"FourColumns",
                      {{"a.csv", JmaCsvHeader() + "1,2,3,4\r\n"}},
                      {"a.csv"},
                      "a.csv",
                      8,
                      "3つの加速度の行ではありません"},
        RefusedRecord{"BlankLineBetweenRows",
                      {{"a.csv", JmaCsvHeader() + kRow + "\r\n" + kRow}},
                      {"a.csv"},
                      "a.csv",
                      9,
                      "3つの加速度の行ではありません"},
        RefusedRecord{
            "NotANumber", {{"a.csv", JmaCsvHeader() + "1.0,x,3.0\r\n"}}, {"a.csv"}, "a.csv", 8, "数ではありません: x"},
        RefusedRecord{
            "NaN", {{"a.csv", JmaCsvHeader() + kRow + "1.0,nan,3.0\r\n"}}, {"a.csv"}, "a.csv", 9, "NaN または無限大"},
        RefusedRecord{
            "Infinity", {{"a.csv", JmaCsvHeader() + "-inf,0,0\r\n"}}, {"a.csv"}, "a.csv", 8, "NaN または無限大"},
        RefusedRecord{"SettingsFile",
                      {{"settings.csv", "key,value\r\nAlarmA_Threshold,5.0\r\n"}},
                      {"settings.csv"},
                      "settings.csv",
                      0,
                      "強震記録ではありません"},
        RefusedRecord{"NoRate",
                      {{"a.csv", "SITE CODE= X\r\n UNIT  = gal\r\n NS,EW,UD\r\n" + kRow}},
                      {"a.csv"},
                      "a.csv",
                      3,
                      "SAMPLING RATE の行がありません"},
        RefusedRecord{"RateTooLow", {{"a.csv", JmaCsvHeader("20Hz") + kRow}}, {"a.csv"}, "a.csv", 4, "20 Hz"},
        RefusedRecord{
            "RateNoNumber", {{"a.csv", JmaCsvHeader("fast") + kRow}}, {"a.csv"}, "a.csv", 4, "SAMPLING RATE が周波数"},
        RefusedRecord{"OtherUnit",
                      {{"a.csv", JmaCsvHeader("100Hz", "m/s/s") + kRow}},
                      {"a.csv"},
                      "a.csv",
                      5,
                      "単位が gal ではありません"},
        RefusedRecord{"Missing", {}, {"none.csv"}, "none.csv", 0, "ファイルが開けませんでした"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Knet, RecordRefusal,
    ::testing::Values(
        RefusedRecord{"OneComponentAlone", {{"k.NS", kKnet}}, {"k.NS"}, "k.NS", 0, "成分ファイルが1つだけです"},
        RefusedRecord{"TwoFiles", {{"k.NS", kKnet}, {"k.EW", kKnet}}, {"k.NS", "k.EW"}, "", 0, "成分ファイル3つ"},
        RefusedRecord{"SameComponentTwice",
                      {{"k.NS", kKnet}, {"k.EW", kKnet}},
                      {"k.NS", "k.EW", "k.NS"},
                      "k.NS",
                      0,
                      "同じ成分 (NS)"},
        RefusedRecord{"NoComponentName",
                      {{"k.NS", kKnet}, {"k.EW", kKnet}, {"k.txt", kKnet}},
                      {"k.NS", "k.EW", "k.txt"},
                      "k.txt",
                      0,
                      ".NS .EW .UD"},
        RefusedRecord{"DifferentLengths",
                      {{"k.NS", kKnet}, {"k.EW", KnetHeader() + KnetCounts(3)}, {"k.UD", kKnet}},
                      {"k.NS", "k.EW", "k.UD"},
                      "k.EW",
                      0,
                      "データの数 (24) が NS の成分 (16) と違います"},
        RefusedRecord{"DifferentRates",
                      {{"k.NS", kKnet}, {"k.EW", kKnet}, {"k.UD", KnetHeader("200Hz") + KnetCounts(2)}},
                      {"k.NS", "k.EW", "k.UD"},
                      "k.UD",
                      0,
                      "サンプリング周波数が NS の成分と違います"},
        RefusedRecord{
            "DifferentStations",
            {{"k.NS", kKnet}, {"k.EW", KnetHeader("100Hz", "1(gal)/100", "TST002") + KnetCounts(2)}, {"k.UD", kKnet}},
            {"k.NS", "k.EW", "k.UD"},
            "k.EW",
            0,
            "観測点 (TST002)"},
        RefusedRecord{"ShortLineBeforeTheLast",
                      {{"k.NS", KnetHeader() + "1 2 3\n" + KnetCounts(1)}, {"k.EW", kKnet}, {"k.UD", kKnet}},
                      {"k.NS", "k.EW", "k.UD"},
                      "k.NS",
                      18,
                      "8個の行ではありません (3 個"},
        RefusedRecord{"NineCounts",
                      {{"k.NS", KnetHeader() + "1 2 3 4 5 6 7 8 9\n"}, {"k.EW", kKnet}, {"k.UD", kKnet}},
                      {"k.NS", "k.EW", "k.UD"},
                      "k.NS",
                      18,
                      "(9 個"},
        RefusedRecord{"NaNCount",
                      {{"k.NS", kKnet}, {"k.EW", KnetHeader() + "1 2 nan 4 5 6 7 8\n"}, {"k.UD", kKnet}},
                      {"k.NS", "k.EW", "k.UD"},
                      "k.EW",
                      18,
                      "NaN または無限大"},
        RefusedRecord{"NoCounts",
                      {{"k.NS", KnetHeader()}, {"k.EW", kKnet}, {"k.UD", kKnet}},
                      {"k.NS", "k.EW", "k.UD"},
                      "k.NS",
                      18,
                      "カウント値の行がありません"},
        RefusedRecord{"BadScaleFactor",
                      {{"k.NS", KnetHeader("100Hz", "3920/6182761") + KnetCounts(1)}, {"k.EW", kKnet}, {"k.UD", kKnet}},
                      {"k.NS", "k.EW", "k.UD"},
                      "k.NS",
                      14,
                      "Scale Factor が"},
        RefusedRecord{"NotKnet",
                      {{"k.NS", JmaCsvHeader() + kRow}, {"k.EW", kKnet}, {"k.UD", kKnet}},
                      {"k.NS", "k.EW", "k.UD"},
                      "k.NS",
                      1,
                      "K-NET の記録ではありません"},
        RefusedRecord{"StemWithoutFiles", {}, {"nothing"}, "nothing", 0, "ファイルが開けませんでした"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordLength, RefusesARecordLongerThanTwoHours)
{
    // At 50 samples a second two hours are 360 000 rows: the one after them is refused.
    std::string bytes = JmaCsvHeader("50Hz");
    const std::size_t rows = 2 * 60 * 60 * 50;
    // Each row "0,0,0\r\n" is 7 bytes, so the room for all of them is reserved once.
    bytes.reserve(bytes.size() + (rows + 1) * 7);
    for (std::size_t i = 0; i <= rows; ++i)
        bytes += "0,0,0\r\n";
    const std::string path = WriteScratchFile("long.csv", bytes);
    StrongMotionRecord record;
    RecordFault fault;
    ASSERT_FALSE(preview::ReadStrongMotionRecord({path}, record, fault));
    EXPECT_EQ(fault.line, static_cast<int>(rows) + 8);
    EXPECT_NE(fault.what.find("2時間を超えます"), std::string::npos) << fault.what;

    // Cutting the last 7 bytes leaves exactly 360000 rows, the two hours, which are read; this
    // write replaces the earlier long.csv.
    bytes.resize(bytes.size() - 7);
    ASSERT_TRUE(preview::ReadStrongMotionRecord({WriteScratchFile("long.csv", bytes)}, record, fault)) << fault.what;
    EXPECT_EQ(record.Samples(), rows);
}

}  // namespace
}  // namespace quivo::test
