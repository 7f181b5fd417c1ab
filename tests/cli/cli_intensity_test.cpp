// quivo-cli intensity as a process: the worked example as text and as JSON, the same record
// in the K-NET form, the record's words kept from acting on the terminal, and the files it
// refuses with status 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_folder_test.h"

namespace quivo::test {
namespace {

using nlohmann::json;

// The folder of sample records comes from the QUIVO_RECORDS_DIR macro, and every path to AA06EA01
// in these tests is built from it.
const std::string kRecords = QUIVO_RECORDS_DIR;

// Adds to CliFolderTest one helper for the JSON form of a run; the text runs use RunCli directly.
class IntensityCli : public CliFolderTest {
protected:
    // Appends --json after the test's own arguments. A non-zero exit or output that is not JSON
    // fails the test without stopping it, and the value it got is still returned.
    json RunJson(std::vector<std::string> arguments)
    {
        arguments.push_back("--json");
        const ChildResult result = RunCli(std::move(arguments));
        EXPECT_EQ(result.exit, 0) << result.err;
        // With nullptr and false, parse returns a discarded value instead of throwing, so bad
        // output becomes a failed expectation that prints the text.
        const json measured = json::parse(result.out, nullptr, false);
        EXPECT_FALSE(measured.is_discarded()) << result.out;
        return measured;
    }
};

TEST_F(IntensityCli, PrintsTheWorkedExample)
{
    // The text form reads the CSV alone. Some expected pieces end without a newline, such as "a:
    // 127.9" and the NS peak followed by "、", so what follows them on the line is left unchecked.
    const ChildResult result = RunCli({"intensity", kRecords + "/AA06EA01.csv"});
    ASSERT_EQ(result.exit, 0) << result.err;
    for (const char* line :
         {"計測震度: 5.15\n", "計測震度 (小数1桁): 5.1\n", "震度階級: 5強\n", "a: 127.9", "最大加速度: NS 280.23 gal、",
          "リアルタイム震度の最大: 5.1\n", "観測点: EA0米子市博労町（旧）\n", "記録開始: 2000-10-06 13:30:10\n",
          "サンプリング周波数: 100 Hz\n", "データ数: 30000 (300.00 秒)\n", "前提:\n・地震記録からの震度は"})
        EXPECT_TRUE(Contains(result.out, line)) << line << "\n" << result.out;
    // A successful run writes nothing to stderr.
    EXPECT_EQ(result.err, "");
}

TEST_F(IntensityCli, GivesTheSameIntensityForTheCsvAndItsKnetCopy)
{
    const json csv = RunJson({"intensity", kRecords + "/AA06EA01.csv"});
    EXPECT_EQ(csv["intensity"], 5.15);
    EXPECT_EQ(csv["shown"], 5.1);
    EXPECT_EQ(csv["class"], "5強");
    // The JSON a is 127.85 with a 0.1 tolerance; the text form printed it with one decimal, as
    // 127.9.
    EXPECT_NEAR(csv["a"].get<double>(), 127.85, 0.1);
    EXPECT_NEAR(csv["pga"]["ns"].get<double>(), 280.233, 0.001);
    // The vector peak, 285.18, is checked on its own beside the NS component's 280.233.
    EXPECT_NEAR(csv["pga"]["vector"].get<double>(), 285.18, 0.01);
    EXPECT_EQ(csv["realtime_max"], 5.1);
    EXPECT_EQ(csv["site"], "EA0米子市博労町（旧）");
    EXPECT_EQ(csv["start"], "2000-10-06 13:30:10");
    EXPECT_EQ(csv["rate"], 100);
    EXPECT_EQ(csv["samples"], 30000);
    EXPECT_TRUE(csv["assumptions"].contains("RealtimeIntensityWindow")) << csv.dump();

    // The K-NET copy is named two ways: by its stem alone, and by its three component files, given
    // as EW, UD, NS rather than in NS, EW, UD order.
    const std::string stem = kRecords + "/AA06EA01";
    for (const std::vector<std::string>& files :
         {std::vector<std::string>{"intensity", stem},
          std::vector<std::string>{"intensity", stem + ".EW", stem + ".UD", stem + ".NS"}}) {
        const json knet = RunJson(files);
        // These keys must match the CSV exactly. a gets a 0.001 tolerance, and the peaks are not
        // compared.
        for (const char* key : {"intensity", "shown", "class", "realtime_max", "start", "rate", "samples"})
            EXPECT_EQ(knet[key], csv[key]) << key;
        EXPECT_NEAR(knet["a"].get<double>(), csv["a"].get<double>(), 0.001);
        // The K-NET form yields only the code EA0, where the CSV gave the full station name.
        EXPECT_EQ(knet["site"], "EA0");
    }
}

TEST_F(IntensityCli, KeepsTheRecordsWordsFromActingOnTheTerminal)
{
    // A site that would set the terminal's title, ring it and, through a Shift_JIS lead byte
    // before no trail byte, hide a C1 control.
    const std::string path = Put("escape.csv",
                                 "SITE CODE= \x1B]0;x\a\x9B"
                                 "2J,0,0\r\n SAMPLING RATE= 100Hz\r\n UNIT  = gal\r\n NS,EW,UD\r\n1,0,0\r\n");
    // The text form shows ESC and BEL as the literal escapes \x1B and \x07, and it turns the lone
    // high byte into the same three bytes that the JSON form uses.
    const ChildResult text = RunCli({"intensity", path});
    ASSERT_EQ(text.exit, 0) << text.err;
    EXPECT_TRUE(Contains(text.out,
                         "観測点: \\x1B]0;x\\x07\xEF\xBF\xBD"
                         "2J\n"))
        << text.out;
    // JSON keeps ESC and BEL as characters, which JSON's own escaping then carries. Only the stray
    // byte is replaced.
    const json measured = RunJson({"intensity", path});
    EXPECT_EQ(measured["site"],
              "\x1B]0;x\a\xEF\xBF\xBD"
              "2J");
}

// The networks' station codes are ASCII; a file's bytes need not be, and JSON must stay UTF-8.
TEST_F(IntensityCli, GivesJsonForAStationCodeThatIsNoUtf8)
{
    // Builds one K-NET component, a header followed by ten data values, whose station code ends in
    // the byte 0xFF.
    std::string component;
    for (const char* line :
         {"Origin Time       2024/01/01 16:10:00", "Lat.              37.5", "Long.             137.2",
          "Depth. (km)       10", "Mag.              7.6", "Station Code      ST\xFF", "Station Lat.      37.0",
          "Station Long.     137.0", "Station Height(m) 5", "Record Time       2024/01/01 16:10:09",
          "Sampling Freq(Hz) 100Hz", "Duration Time(s)  1", "Dir.              N-S", "Scale Factor      1(gal)/100",
          "Max. Acc. (gal)   1.0", "Last Correction   2024/01/01 16:10:09", "Memo.", "1 2 3 4 5 6 7 8", "9 10"})
        component += std::string(line) + "\n";
    // The same text goes under .NS, .EW and .UD, so the stem "bytes" names a full set of three.
    for (const char* suffix : {".NS", ".EW", ".UD"})
        Put(std::string("bytes") + suffix, component);
    // In JSON the 0xFF byte is replaced, which keeps the output UTF-8.
    const json measured = RunJson({"intensity", (folder_ / "bytes").string()});
    EXPECT_EQ(measured["site"], "ST\xEF\xBF\xBD");
    const ChildResult text = RunCli({"intensity", (folder_ / "bytes").string()});
    // The text form shows the 0xFF byte as the escape \xFF.
    EXPECT_TRUE(Contains(text.out, "観測点: ST\\xFF\n")) << text.out;
}

TEST_F(IntensityCli, RefusesWhatIsNoRecordWithStatusTwo)
{
    // message is a piece that the refusal's text must contain, and the two-file case gives only
    // part of it.
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Put writes each file when this list is built, before any run. The cases are a settings file
    // with no record header, a fifth line with two values instead of three, one K-NET component
    // alone, two components, a path that does not exist, and no file at all.
    const std::vector<Case> cases = {
        {{"intensity", Put("settings.csv", "AlarmA_Threshold,5.0\r\n")}, "settings.csv: 強震記録ではありません"},
        {{"intensity", Put("ragged.csv", " SAMPLING RATE= 100Hz\n UNIT = gal\n NS,EW,UD\n1,2,3\n1,2\n")},
         "ragged.csv:5: NS、EW、UD の3つの加速度の行ではありません"},
        {{"intensity", kRecords + "/AA06EA01.NS"}, "AA06EA01.NS: K-NET・KiK-net の成分ファイルが1つだけです"},
        {{"intensity", kRecords + "/AA06EA01.NS", kRecords + "/AA06EA01.EW"}, "成分ファイル3つ"},
        {{"intensity", "missing.csv"}, "missing.csv: ファイルが開けませんでした"},
        {{"intensity"}, "intensity の引数は 1 個か 3 個です"},
    };
    for (const Case& c : cases)
        ExpectRefused(c.arguments, c.message);
}

}  // namespace
}  // namespace quivo::test
