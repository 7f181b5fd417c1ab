// quivo-cli as a process given a command line it cannot run: each fault's one Japanese line
// with the hint to the help, exit status 2, nothing on standard output, nothing sent.
#include <gtest/gtest.h>

#include "tests/cli/cli_folder_test.h"

namespace quivo::test {
namespace {

using UsageCli = CliFolderTest;

TEST_F(UsageCli, EachFaultOfTheCommandLineIsNamedAndExitsWithStatus2)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each case's message sits between the "quivo-cli: " prefix and the help hint line that the
    // loop adds. The cases cover options before the command, a bare value-taking option at the
    // end, and dates that have the right form but do not exist, such as 2026-02-29, since 2026 is
    // not a leap year.
    const std::vector<Case> cases = {
        {{}, "コマンドがありません"},
        {{"frobnicate"}, "不明なコマンドです: frobnicate"},
        {{"a.csv", "write"}, "不明なコマンドです: a.csv"},
        {{"read", "--frobnicate"}, "不明なオプションです: --frobnicate"},
        {{"--frobnicate", "read"}, "不明なオプションです: --frobnicate"},
        {{"read", "--port"}, "--port には値が必要です"},
        {{"read", "-p"}, "-p には値が必要です"},
        {{"report", "-o", "r.html", "--note"}, "--note には値が必要です"},
        {{"read", "--json=yes"}, "--json には値を付けられません"},
        {{"write"},
         "write の引数は 1 個です (使い方: quivo-cli write FILE [--backup FILE | --no-backup] [--no-verify] "
         "[--dry-run])"},
        {{"read", "extra"}, "read の引数は 0 個です (使い方: quivo-cli read [-o FILE] [--json])"},
        {{"test", "a"}, "test の引数は 2 個です (使い方: quivo-cli test a|b|c|buzzer on|off [--yes])"},
        {{"intensity"}, "intensity の引数は 1 個か 3 個です (使い方: quivo-cli intensity FILE... [--json])"},
        {{"log", "1", "2"},
         "log の引数は 0 個か 1 個です (使い方: quivo-cli log [NUMBER] [--date YYYY-MM-DD] [-p PATH] [--job ID] "
         "[--json])"},
        {{"job"},
         "job の引数は 1 個です (使い方: quivo-cli job start|status|end [--site TEXT] [--address TEXT] [--place TEXT] "
         "[--serial TEXT] [--owner TEXT] [--contractor TEXT] [--technician TEXT] [--note TEXT] [--json])"},
        {{"job", "start", "--pdf", "r.pdf"}, "--pdf は job には使えません"},
        {{"read", "--site", "A"}, "--site は read には使えません"},
        {{"read", "--backup", "b.csv"}, "--backup は read には使えません"},
        {{"check", "a.csv", "-o", "x"}, "--output は check には使えません"},
        {{"check", "a.csv", "--yes"}, "--yes は check には使えません"},
        {{"-y", "read"}, "--yes は read には使えません"},
        {{"--json", "read"}, "--json は read の後に指定してください"},
        {{"write", "a.csv", "--backup", "b.csv", "--no-backup"}, "--backup と --no-backup は同時に使えません"},
        {{"preview", "s.csv", "--course", "本震と余震", "--course-file", "c.csv"},
         "--course と --course-file は同時に使えません"},
        {{"read", "-q", "-v"}, "--quiet と --verbose は同時に使えません"},
        {{"read", "--demo", "--port", "/dev/ttyUSB0"}, "--port と --demo は同時に使えません"},
        {{"report"}, "report には -o FILE.html で書き込むファイルを指定してください"},
        {{"report", "-o", "r.html", "--since", "yesterday"},
         "--since には日付を YYYY-MM-DD で、または日時を YYYY-MM-DDTHH:MM[:SS] (後に +09:00 などの時差を付けてもよい) "
         "で指定してください: yesterday"},
        {{"report", "-o", "r.html", "--since", "2026-02-29"}, "--since には実在する日付を指定してください: 2026-02-29"},
        {{"log", "--date", "15.12.2026"}, "--date には日付を YYYY-MM-DD で指定してください: 15.12.2026"},
        {{"log", "--date", "2026-13-45"}, "--date には実在する日付を指定してください: 2026-13-45"},
        {{"log", "--date", "2026-02-30"}, "--date には実在する日付を指定してください: 2026-02-30"},
        {{"log", "--date", "2026-04-31"}, "--date には実在する日付を指定してください: 2026-04-31"},
    };
    // EXPECT rather than ASSERT lets every case run after one fails, so a single run reports each
    // faulty command line.
    for (const Case& c : cases) {
        // All cases share one test, so the printed argument list is what tells which case a
        // failure belongs to.
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        // RunCli's folder and setup come from the fixture; only the arguments change from case to
        // case.
        const ChildResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exit, 2);
        // The whole error stream is compared, so an extra line or a missing final newline fails.
        // For example, {"read", "extra"} must give exactly "quivo-cli: read の引数は 0 個です (使い方:
        // quivo-cli read [-o FILE] [--json])", then a newline, the hint and a newline.
        EXPECT_EQ(result.err, "quivo-cli: " + c.message + "\n(quivo-cli --help で使い方を表示します)\n");
        // A refused command line prints nothing that a script reading standard output could take
        // for a result.
        EXPECT_EQ(result.out, "");
    }
}

// The help goes to standard output; with it nothing else is checked.
TEST_F(UsageCli, HelpAndVersionExitWithStatus0)
{
    struct Case {
        std::vector<std::string> arguments;
        // This is a prefix because the help goes on past its first line, and the version after
        // "quivo-cli " is not fixed by this test.
        std::string startsWith;
    };
    // A help flag wins wherever it stands: before an unknown command it gives the general help,
    // and after an invalid --date value it gives the command's help instead of the date fault.
    const std::vector<Case> cases = {
        {{"--help"}, "使い方: quivo-cli COMMAND [ARGS] [OPTIONS]\n"},
        {{"-h", "frobnicate"}, "使い方: quivo-cli COMMAND [ARGS] [OPTIONS]\n"},
        {{"write", "--help"}, "使い方: quivo-cli write FILE [--backup FILE | --no-backup] [--no-verify] [--dry-run]"},
        {{"-h", "check"}, "使い方: quivo-cli check FILE\n"},
        {{"log", "--date", "x", "-h"}, "使い方: quivo-cli log [NUMBER]"},
        {{"--version"}, "quivo-cli "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const ChildResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exit, 0);
        // On failure the whole standard output is printed, so the wrong help can be seen.
        EXPECT_TRUE(result.out.starts_with(c.startsWith)) << result.out;
        // Help and version write nothing to standard error.
        EXPECT_EQ(result.err, "");
    }
}

}  // namespace
}  // namespace quivo::test
