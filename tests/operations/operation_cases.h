// Every operation of the main dialog, end to end against a simulated unit on a real
// pseudo-terminal. A test binary instantiates the cases with a harness factory type:
//   static std::unique_ptr<OperationHarness> Make();  // a dialog in its start state
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "operations/job_file.h"
#include "operations/test_outputs.h"
#include "operations/work_record.h"
#include "panel/panel_settings.h"
#include "res/menu_commands.h"
#include "settings/settings_line.h"
#include "settings/strict_settings_file.h"
#include "settings/text_file.h"
#include "settings/working_file.h"
#include "sim/simulated_unit.h"
#include "tests/operations/operation_harness.h"
#include "tests/support/state_folder.h"
#include "tests/support/system_fixtures.h"

namespace quivo::operations::testing {

using protocol::DeviceError;
using res::ControlId;
using sim::Fault;
using namespace std::chrono_literals;

// The panel's values in a freshly made dialog, in the form Settings() renders them: one
// "KEY,value" line each, ended by LF, in the fixed order of the seventeen keys. Cases compare with
// it to show that an operation left the panel as it was. The write cases expect exactly these
// values in the set commands, from "ASI W 45" to "BZC W 1".
inline const char* kStartText =
    "ASI,45\nBSI,25\nCSI,14\nDSI,25\nESI,10\nAJT,10\nBJT,10\nCJT,10\nART,7680\nBRT,7680\nCRT,7680\n"
    "BZT,7680\nAPR,1\nBPR,0\nCPR,0\nDPR,1\nBZC,1\n";

// Asked before a write of values that came neither from the unit, nor from a file, nor from
// the user.
inline const char* kStartValuesQuestion =
    "パネルの値は、装置からもファイルからも読み込んでいない初期値のままです。\n"
    "この初期値を装置に書き込みますか?";

// The seventeen read commands as a read sends them; the dialog's write sends them too, before
// its set commands for its backup and after SAVE for its check.
inline const std::string kReadCommands =
    "ASI R\rBSI R\rCSI R\rDSI R\rESI R\rAJT R\rBJT R\rCJT R\rART R\rBRT R\rCRT R\rBZT R\rAPR R\rBPR R\r"
    "CPR R\rDPR R\rBZC R\r";

// The simulated unit's own settings, as a read finds them.
inline const settings::SettingsValues kUnitValues = {50,  55,   20,  30, 15, 30, 20, 90, 320,
                                                     141, 7706, 256, 2,  3,  4,  0,  4};

// The completion of the dialog's write: its notice, then the file that keeps the unit's
// values from before it.
inline bool IsWriteCompletion(const std::string& text)
{
    // The backup's name holds a part that changes from run to run, so only the fixed start and end
    // of the notice are compared. WriteSendsTheStartValuesInOrderWithPauses cuts the name out of
    // the same text to open the backup.
    return text.starts_with("書き込みが完了しました\n書き込み前の装置の設定は quivo-backup-") &&
           text.ends_with(".csv に保存しました。");
}

// Reads the whole file as bytes, so CR LF endings stay visible to the comparisons. A file that
// cannot be opened also gives an empty string, not an error. An empty result therefore does not
// show that the file exists.
inline std::string FileContents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Typed fixture: Factory is the type a test binary passes, and its Make() is the only thing used
// from it. Each case gets its own work folder, its own state folder for the work record, a started
// simulated unit holding values unlike the panel's, and a dialog whose port list holds the unit's
// device path.
template <class Factory>
class OperationCases : public ::testing::Test {
protected:
    // Each case works in a folder of its own: the operations write into the current directory.
    void SetUp() override
    {
        // The folder is named after the case and the process id, so binaries running at once in
        // one folder never share files. A folder already under that name, left by an earlier run,
        // is removed before it is made again.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = std::filesystem::current_path();
        workDir_ = home_ / (std::string(info->name()) + "." + std::to_string(::getpid()));
        std::filesystem::remove_all(workDir_);
        std::filesystem::create_directories(workDir_);
        // From here on, every relative path used by the fixture and by the dialog resolves inside
        // this case's folder: the temporary ~download.txt and ~upload.txt, the log, backups and
        // imported CSVs.
        std::filesystem::current_path(workDir_);
        // The work record the dialog appends to is this case's own.
        stateFolder_.emplace((workDir_ / "state").string());
        // An assertion in SetUp ends the case when the unit's pseudo-terminal cannot be started,
        // so no case runs against a device that is not there.
        ASSERT_TRUE(unit_.Start());
        // The unit holds values other than the panel's, so that a read shows.
        for (auto [key, value] : std::vector<std::pair<const char*, int>>{{"ASI", 50},
                                                                          {"BSI", 55},
                                                                          {"CSI", 20},
                                                                          {"DSI", 30},
                                                                          {"ESI", 15},
                                                                          {"AJT", 30},
                                                                          {"BJT", 20},
                                                                          {"CJT", 90},
                                                                          {"ART", 320},
                                                                          {"BRT", 141},
                                                                          {"CRT", 7706},
                                                                          {"BZT", 256},
                                                                          {"APR", 2},
                                                                          {"BPR", 3},
                                                                          {"CPR", 4},
                                                                          {"DPR", 0},
                                                                          {"BZC", 4}})
            unit_.SetParameter(key, value);
        // A read shows this maximum on the panel divided by ten, as "5.2\n", which
        // ReadLoadsParametersHistoryAndLog checks.
        unit_.SetMaxIntensity(52);
        // Each pair is an intensity and a relay value, as ClearMaximumAndDeleteHistory reads them
        // back from the record. A read shows {52, 1} as the row "1", "5.2", "A" and {31, 3} as
        // "2", "3.1", "A, B". ReadWithTheLineDeadBeforeExit shows a relay value of 2 as "B".
        unit_.SetHistory({{52, 1}, {31, 3}, {80, 0}});
        // The dialog is made last, once the unit holds its values, and SelectPort then points it
        // at the unit's device.
        dialog_ = Factory::Make();
        SelectPort(unit_.DevicePath());
    }

    // Replaces the port list with this one path and asks for row 0. An empty path leaves the list
    // empty while row 0 is still asked for; MissingPortFailsToOpen uses this so that there is no
    // port to open at all.
    void SelectPort(const std::string& path)
    {
        dialog_->Panel().SetItems(ControlId::PortList,
                                  path.empty() ? std::vector<std::string>{} : std::vector<std::string>{path});
        dialog_->Panel().SetSelection(ControlId::PortList, 0);
    }

    // The state folder lies inside the work folder, so it is released first. The process then goes
    // back to its starting folder before the work folder is removed. remove_all also returns
    // quietly when DeletedWorkingFolderFailsAtTheFileStep has already removed the folder.
    void TearDown() override
    {
        stateFolder_.reset();
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(workDir_);
    }

    // The dialog's panel. Boxes() below is the list of every box shown so far, in order; cases
    // clear it between steps so that indexes count from the step's first box.
    panel::Panel& P() { return dialog_->Panel(); }
    std::vector<ShownBox>& Boxes() { return dialog_->boxes.shown; }
    // The panel's seventeen values as text in the form of kStartText, so a whole panel is compared
    // with one string.
    std::string Settings() { return settings::SettingsValuesText(panel::SettingsOnPanel(P())); }
    // Replaces the harness's queue of answers, taken one per question in order. With nothing
    // queued, the cases here still see each operation go on past its questions. So {Yes, No}
    // answers the quit question and then refuses the start values question.
    void Answer(std::initializer_list<BoxAnswer> answers) { dialog_->boxes.answers.assign(answers); }

    // Asserts a single box with only OK. The context names the case inside a loop, so a failure
    // says which round it was.
    void ExpectOnlyBox(const std::string& text, const std::string& caption, const char* context)
    {
        ASSERT_EQ(Boxes().size(), 1u) << context;
        EXPECT_EQ(Boxes()[0].text, text) << context;
        EXPECT_EQ(Boxes()[0].caption, caption) << context;
        EXPECT_EQ(Boxes()[0].buttons, BoxButtons::Ok) << context;
    }

    // The outcome of the last click, where the harness is handed it: its kind, its error
    // entry, and the box that tells it exactly as that was shown (none: no box tells it).
    void ExpectOutcome(OutcomeKind kind, std::optional<DeviceError> error, const ShownBox* told,
                       const std::string& context = {})
    {
        // A harness that is not handed outcomes leaves this empty, and then nothing is checked.
        // With told null, the outcome's text and caption must both be empty. That is the outcome
        // of an operation that ended with no box telling it, such as a switched test or an erase
        // that went through.
        const std::optional<Outcome>& outcome = dialog_->outcome;
        if (!outcome)
            return;
        EXPECT_EQ(outcome->kind, kind) << context;
        EXPECT_EQ(outcome->error, error) << context;
        EXPECT_EQ(outcome->text, told != nullptr ? told->text : "") << context;
        EXPECT_EQ(outcome->caption, told != nullptr ? told->caption : "") << context;
    }

    // The state every operation returns to, failed or not: the port closed, the notice hidden and
    // the dialog usable again.
    void ExpectIdle()
    {
        EXPECT_FALSE(dialog_->PortOpen());
        EXPECT_FALSE(dialog_->NoticeVisible());
        EXPECT_TRUE(dialog_->DialogEnabled());
    }

    // Each command the unit received, split at CR, with the PC mode entry byte \x03 as a command
    // of its own. That is why a read's list starts with "\x03".
    std::vector<std::string> Commands() { return unit_.ReceivedCommands(); }

    // Reads the work record from this case's state folder. A read error fails the case with its
    // text, and the records read up to it are still returned.
    std::vector<WorkRecord> Records()
    {
        const WorkRecords read = ReadWorkRecords();
        EXPECT_EQ(read.outcome.error, 0) << read.outcome.text;
        return read.records;
    }

    // The folder the process started in, restored in TearDown.
    std::filesystem::path home_;
    std::filesystem::path workDir_;
    // Optional so that a case can put another folder in its place, as
    // ARecordThatCannotBeWrittenIsToldOnce does, and so that TearDown can release it before the
    // folder is removed.
    std::optional<quivo::testing::ScratchStateFolder> stateFolder_;
    // The unit lives for the whole case, across remade dialogs. Its faults, replies and received
    // bytes persist until cleared, so the loops clear them at the start of each round.
    sim::SimulatedUnit unit_;
    // Cases that need a fresh panel replace this with another Make(); the unit and the folders
    // stay.
    std::unique_ptr<OperationHarness> dialog_;
};

// Declares the parameterised suite. Each TYPED_TEST_P below must also be named in
// REGISTER_TYPED_TEST_SUITE_P at the end, and a test binary instantiates the suite with its
// factory type.
TYPED_TEST_SUITE_P(OperationCases);

// The question comes with the notice already up and the dialog disabled, so a No must undo both,
// which ExpectIdle checks. No byte reaches the unit, the temporary file is never made, and the
// panel keeps its start values.
TYPED_TEST_P(OperationCases, ReadAnsweredNoTouchesNothing)
{
    this->Answer({BoxAnswer::No});
    this->dialog_->Click(ControlId::DownloadButton);
    this->ExpectIdle();
    ASSERT_EQ(this->Boxes().size(), 1u);
    EXPECT_EQ(this->Boxes()[0].text, "開始しますか?");
    EXPECT_EQ(this->Boxes()[0].caption, "装置からの読み込み");
    EXPECT_EQ(this->Boxes()[0].buttons, BoxButtons::YesNo);
    EXPECT_TRUE(this->Boxes()[0].noticeVisible) << "the question comes while the notice is up";
    EXPECT_FALSE(this->Boxes()[0].dialogEnabled);
    this->ExpectOutcome(OutcomeKind::RefusedByUser, std::nullopt, &this->Boxes()[0]);
    EXPECT_TRUE(this->unit_.ReceivedText().empty());
    EXPECT_FALSE(std::filesystem::exists("~download.txt"));
    EXPECT_EQ(this->Settings(), kStartText);
}

// With nothing queued the read goes ahead: its question, then the completion box. That box comes
// after the notice is hidden, before the dialog is enabled again, and while the port is still
// open. The case checks the panel, the temporary file, the log and the commands the unit got.
TYPED_TEST_P(OperationCases, ReadLoadsParametersHistoryAndLog)
{
    this->dialog_->Click(ControlId::DownloadButton);
    this->ExpectIdle();
    ASSERT_EQ(this->Boxes().size(), 2u);
    const ShownBox& done = this->Boxes()[1];
    EXPECT_EQ(done.text, "読み込みが完了しました");
    EXPECT_EQ(done.caption, "装置からの読み込み");
    EXPECT_EQ(done.buttons, BoxButtons::Ok);
    EXPECT_FALSE(done.noticeVisible) << "the notice is hidden before the completion message";
    EXPECT_FALSE(done.dialogEnabled) << "the dialog is usable only after the message";
    EXPECT_TRUE(done.portOpen);
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, &done);

    EXPECT_EQ(this->Settings(),
              "ASI,50\nBSI,55\nCSI,20\nDSI,30\nESI,15\nAJT,30\nBJT,20\nCJT,90\nART,320\nBRT,141\nCRT,7706\n"
              "BZT,256\nAPR,2\nBPR,3\nCPR,4\nDPR,0\nBZC,4\n");
    // After a read, the enabling that follows from the new values has been applied: for these
    // values the record start list is off and the A set time edit is on.
    EXPECT_FALSE(this->P().Enabled(ControlId::RecordStartList)) << "the groups' enabling ran";
    EXPECT_TRUE(this->P().Enabled(ControlId::ASetTimeEdit));
    EXPECT_EQ(this->P().Text(ControlId::MaxIntensityBox), "5.2\n");
    // Rows are number, intensity over ten, and relays by letter. Only two rows appear for the
    // three history entries set in SetUp.
    EXPECT_EQ(this->P().Rows(ControlId::HistoryList),
              (std::vector<std::vector<std::string>>{{"1\n", "5.2\n", "A"}, {"2\n", "3.1\n", "A, B"}}));

    // The temporary file holds the seventeen values read, in command order, each line ended by CR
    // LF.
    EXPECT_EQ(FileContents("~download.txt"),
              "ASI,50\r\nBSI,55\r\nCSI,20\r\nDSI,30\r\nESI,15\r\nAJT,30\r\nBJT,20\r\nCJT,90\r\nART,320\r\n"
              "BRT,141\r\nCRT,7706\r\nBZT,256\r\nAPR,2\r\nBPR,3\r\nCPR,4\r\nDPR,0\r\nBZC,4\r\n");
    // The log shows replies in hexadecimal: ASI's 50 is 32h, ART's 320 is 140h and BRT's 141 is
    // 8Dh. Their positions give the order of the replies, and the seventeen '>' prompts give their
    // count.
    const std::string log = FileContents("kv2093.log");
    EXPECT_EQ(log.find("32h"), 0u) << "ASI's reply comes first: " << log;
    EXPECT_LT(log.find("140h"), log.find("8Dh")) << "ART before BRT";
    EXPECT_EQ(std::count(log.begin(), log.end(), '>'), 17);

    // EXIT can reach the unit after Click returns, so the list is read only once EXIT is in. Then
    // there are twenty commands: \x03 to enter PC mode, seventeen reads, HIST and EXIT.
    ASSERT_TRUE(this->unit_.WaitForReceived("EXIT\r", 10s));
    const auto commands = this->Commands();
    ASSERT_EQ(commands.size(), 20u);
    EXPECT_EQ(commands[0], "\x03");
    EXPECT_EQ(commands[1], "ASI R");
    EXPECT_EQ(commands[17], "BZC R");
    EXPECT_EQ(commands[18], "HIST");
    EXPECT_EQ(commands[19], "EXIT");
}

// For each refusal, and for silence, at PC mode entry, crossed with each operation that enters PC
// mode, the operation must stop right after \x03. The dialog is not remade, so each round clears
// the unit's faults, its received bytes and the boxes first.
TYPED_TEST_P(OperationCases, RefusalsAndSilenceUnderEachCaption)
{
    struct FaultCase {
        Fault fault;
        const char* message;
        DeviceError error;
    };
    // Each fault with the text its box must show and the error its outcome carries. Silence after
    // \x03 is reported as a failed entry to PC mode, not as a communication error.
    const std::vector<FaultCase> faults = {
        {Fault::RefuseCalibrating, "装置がキャリブレーション中です。", DeviceError::DeviceCalibrating},
        {Fault::RefuseBusy, "装置が操作状態、又はスリープ状態です", DeviceError::DeviceBusyOrAsleep},
        {Fault::RefuseAlarm, "装置が警報動作中です", DeviceError::DeviceAlarmActive},
        {Fault::Silent, "装置のPCモードへの移行に失敗しました。\n装置の電源やケーブルを確認して下さい。",
         DeviceError::PcModeEntryFailed},
    };
    struct OperationCase {
        ControlId button;
        const char* caption;
        int questions;
    };
    // The caption of each operation's error box and how many questions come before it. The write
    // asks two because the panel still holds its start values.
    const std::vector<OperationCase> operations = {
        {ControlId::DownloadButton, "OnBnClickedButtonDownload", 1},
        {ControlId::UploadButton, "Upload", 2},  // the start values are written
        {ControlId::ClearMaxButton, "OnBnClickedButtonClrSeismic", 1},
        {ControlId::DeleteHistoryButton, "OnBnClickedButtonDelHist", 1},
        {ControlId::ATestRunButton, "OnBnClickedButtonAClose", 1},
        {ControlId::BuzzerTestRunButton, "OnBnClickedButtonCClose", 1},
    };
    // A maximum that a refused clear or read must leave on the panel.
    this->P().SetText(ControlId::MaxIntensityBox, "4.4\n");
    for (const FaultCase& f : faults) {
        for (const OperationCase& op : operations) {
            this->unit_.ClearFaults();
            // "ETX" is the key under which the unit answers the PC mode entry byte \x03, so the
            // fault hits entry and nothing after it.
            this->unit_.SetFault("ETX", f.fault);
            this->Boxes().clear();
            this->unit_.ClearReceived();
            this->dialog_->Click(op.button);
            const std::string context = std::string(op.caption) + " / " + f.message;
            // The questions, each answered by the empty queue so the operation goes on, and then
            // the one error box.
            ASSERT_EQ(this->Boxes().size(), static_cast<std::size_t>(op.questions + 1)) << context;
            const ShownBox& error = this->Boxes().back();
            EXPECT_EQ(error.text, f.message) << context;
            EXPECT_EQ(error.caption, op.caption) << context;
            EXPECT_EQ(error.buttons, BoxButtons::Ok) << context;
            // The refusal is told while the port is still open and closed afterwards, which
            // ExpectIdle then checks.
            EXPECT_TRUE(error.portOpen) << context << ": the box comes before the port is closed";
            this->ExpectOutcome(OutcomeKind::PcModeRefused, f.error, &error, context);
            this->ExpectIdle();
            EXPECT_EQ(this->Settings(), kStartText) << context;
            EXPECT_EQ(this->P().Text(ControlId::MaxIntensityBox), "4.4\n") << context;
            // The A test's buttons are as before: a refused run does not switch them.
            EXPECT_TRUE(this->P().Enabled(ControlId::ATestRunButton)) << context;
            EXPECT_FALSE(this->P().Enabled(ControlId::ATestStopButton)) << context;
            // Only \x03 reached the unit: after a refusal neither a command nor EXIT follows.
            EXPECT_EQ(this->Commands(), std::vector<std::string>{"\x03"}) << context << ": nothing after the refusal";
        }
    }
}

TYPED_TEST_P(OperationCases, MissingPortFailsToOpen)
{
    // With an empty port list the read gets past its question and then fails to open. Its box
    // starts with the fixed text and a newline and carries more after it.
    this->SelectPort("");
    this->dialog_->Click(ControlId::DownloadButton);
    ASSERT_EQ(this->Boxes().size(), 2u);
    // The fixed text blames the cable; the system's reason follows on a line of its own.
    const std::string fixed = "COMポートが開けませんでした。\n変換ケーブルを使用している場合は接続を確認してください。";
    EXPECT_EQ(this->Boxes()[1].text.rfind(fixed + "\n", 0), 0u) << this->Boxes()[1].text;
    EXPECT_GT(this->Boxes()[1].text.size(), fixed.size() + 1) << "a reason is given";
    EXPECT_EQ(this->Boxes()[1].caption, "OnBnClickedButtonDownload");
    this->ExpectOutcome(OutcomeKind::PortNotOpened, DeviceError::PortOpenFailed, &this->Boxes()[1]);
    this->ExpectIdle();

    this->Boxes().clear();
    // The PC mode release asks no question, so its open failure is the only box. For a path that
    // does not exist, the system's reason is known and compared whole.
    this->SelectPort("/dev/quivo-no-such-port");
    this->dialog_->Click(ControlId::PcExitButton);
    ASSERT_EQ(this->Boxes().size(), 1u);
    EXPECT_EQ(this->Boxes()[0].caption, "OnBnClickedButtonPcExit");
    EXPECT_EQ(this->Boxes()[0].text, fixed + "\nポートがありません");
    this->ExpectOutcome(OutcomeKind::PortNotOpened, DeviceError::PortOpenFailed, &this->Boxes()[0]);
}

// A fault at the tenth read (BRT R) stops the read before any value is applied, so ASI stays at
// its start 45. Faults at HIST come after all seventeen values, so ASI shows the unit's 50 while
// the panel's history stays as set here. Either way no EXIT is sent.
TYPED_TEST_P(OperationCases, ReadFailures)
{
    struct Case {
        const char* name;
        std::function<void(sim::SimulatedUnit&)> inject;
        const char* message;
        bool newParameters;
    };
    // The one message every case here must show, for a failure after PC mode was entered.
    const std::string communication =
        "通信中にエラーが発生しました。\n本体の震度パネルがPCと表示している場合は\n「PCモード解除」をクリックしてくださ"
        "い。";
    // newParameters: whether the seventeen values were applied before the failure. "history flood"
    // floods the HIST reply.
    const std::vector<Case> cases = {
        {"tenth read unanswered", [](sim::SimulatedUnit& u) { u.SetFault("BRT R", Fault::Silent); },
         communication.c_str(), false},
        {"tenth read garbage", [](sim::SimulatedUnit& u) { u.SetFault("BRT R", Fault::Garbage); },
         communication.c_str(), false},
        {"history unanswered", [](sim::SimulatedUnit& u) { u.SetFault("HIST", Fault::Silent); }, communication.c_str(),
         true},
        {"history flood", [](sim::SimulatedUnit& u) { u.SetFault("HIST", Fault::Flood); }, communication.c_str(), true},
    };
    for (const Case& c : cases) {
        // A fresh dialog per case, so one case's panel and history cannot carry into the next. The
        // unit persists, hence the clears that follow.
        this->dialog_ = TypeParam::Make();
        this->SelectPort(this->unit_.DevicePath());
        this->unit_.ClearFaults();
        this->unit_.ClearReceived();
        // A history the failed read must keep: a maximum of 1.1 and one row.
        this->P().SetText(ControlId::MaxIntensityBox, "1.1\n");
        this->P().AppendRow(ControlId::HistoryList, {"1\n", "1.1\n", "B"});
        c.inject(this->unit_);
        this->dialog_->Click(ControlId::DownloadButton);
        ASSERT_EQ(this->Boxes().size(), 2u) << c.name;
        EXPECT_EQ(this->Boxes()[1].text, c.message) << c.name;
        EXPECT_EQ(this->Boxes()[1].caption, "OnBnClickedButtonDownload") << c.name;
        // The notice stays up behind the error box, unlike the completion box of a read that went
        // through.
        EXPECT_TRUE(this->Boxes()[1].noticeVisible) << c.name << ": the notice stays behind an error";
        this->ExpectOutcome(OutcomeKind::CommunicationError, DeviceError::CommunicationError, &this->Boxes()[1],
                            c.name);
        this->ExpectIdle();
        // The first seven characters, "ASI,50\n" or "ASI,45\n", are enough to tell read values
        // from start values.
        EXPECT_EQ(this->Settings().substr(0, 7), c.newParameters ? "ASI,50\n" : "ASI,45\n") << c.name;
        EXPECT_EQ(this->P().Text(ControlId::MaxIntensityBox), "1.1\n") << c.name << ": old history kept";
        EXPECT_EQ(this->P().Rows(ControlId::HistoryList).size(), 1u) << c.name;
        const auto commands = this->Commands();
        // The unit is left in PC mode, which is what the message's advice to use PC mode release
        // is about.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "EXIT"), 0) << c.name << ": PC mode is not left";
        // The file is taken (and so made) before the first command, but written only once all
        // seventeen values are in.
        if (!c.newParameters) {
            // An empty string also stands for a file that is missing, so this shows only that no
            // value was written.
            EXPECT_EQ(FileContents("~download.txt"), "") << c.name;
        }
        // Removed so that the next case's read finds no file from this one.
        std::filesystem::remove("~download.txt");
    }
}

TYPED_TEST_P(OperationCases, ReadWithTheLineDeadBeforeExit)
{
    // The history reply arrives whole, then the line dies before EXIT can be written.
    this->unit_.SetReply("HIST", "52\r\n41,2\r\n>" + std::string(11, ' '));
    this->unit_.SetFault("HIST", Fault::HangUp, 50ms);
    this->dialog_->Click(ControlId::DownloadButton);
    // Everything read is applied (values, maximum 5.2 and the one row with B), and only the failed
    // release is told, as a communication error carrying PcModeReleaseFailed.
    ASSERT_EQ(this->Boxes().size(), 2u);
    EXPECT_EQ(this->Boxes()[1].text,
              "装置のPCモード解除に失敗しました。\n装置の電源やケーブルを確認して下さい。\n"
              "本体の震度パネルがPCと表示している場合は\n「PCモード解除」をクリックしてください。");
    EXPECT_EQ(this->Boxes()[1].caption, "OnBnClickedButtonDownload");
    this->ExpectOutcome(OutcomeKind::CommunicationError, DeviceError::PcModeReleaseFailed, &this->Boxes()[1]);
    this->ExpectIdle();
    EXPECT_EQ(this->Settings().substr(0, 7), "ASI,50\n");
    EXPECT_EQ(this->P().Text(ControlId::MaxIntensityBox), "5.2\n");
    EXPECT_EQ(this->P().Rows(ControlId::HistoryList), (std::vector<std::vector<std::string>>{{"1\n", "4.1\n", "B"}}));
}

// Each run holds its temporary file from before the first command to the end: a file that
// cannot be taken (another run holds it, or it is a link or a special file planted under
// its name) fails the operation before it sends anything.
TYPED_TEST_P(OperationCases, TemporaryFilesThatCannotBeTakenSendNothing)
{
    {
        // The link below points here. That this still holds "precious" at the end shows that a
        // write never went through the link.
        std::ofstream("victim", std::ios::binary) << "precious";
    }
    struct Plant {
        const char* what;
        // make returns false where the system cannot make that kind of file. The round is then
        // skipped, not failed.
        std::function<bool(const char*)> make;  // false: this system has no such thing to plant
    };
    // Declared outside the lambda so that the name stays taken while the dialog runs. It is reset
    // after each round.
    std::unique_ptr<settings::WorkingFile> holder;
    const std::vector<Plant> plants = {
        {"folder", [](const char* name) { return std::filesystem::create_directory(name); }},
        {"fifo", [](const char* name) { return quivo::testing::MakeFifo(name); }},
        {"link", [](const char* name) { return quivo::testing::MakeLink("victim", name); }},
        {"another run holds it",
         [&holder](const char* name) {
             // A second WorkingFile on the same name stands for another run holding it. Its Open
             // must succeed, or the round would not show anything.
             holder = std::make_unique<settings::WorkingFile>();
             EXPECT_TRUE(holder->Open(name));
             return true;
         }},
    };
    struct Operation {
        ControlId button;
        const char* file;
        const char* message;
        const char* caption;
        std::size_t questions;
    };
    // The read asks once. The write asks the start values question and then its own question, both
    // before its file step, hence 1 and 2.
    const std::vector<Operation> operations = {
        {ControlId::DownloadButton, "~download.txt", "一時ファイル(~download.txt)のオープン(W)に失敗しました",
         "OnBnClickedButtonDownload", 1},
        {ControlId::UploadButton, "~upload.txt", "一時ファイル(~upload.txt)のオープン(W)に失敗しました", "Upload", 2},
    };
    for (const Operation& op : operations) {
        for (const Plant& plant : plants) {
            const std::string name = std::string(op.file) + " " + plant.what;
            this->Boxes().clear();
            if (!plant.make(op.file))
                continue;
            this->dialog_->Click(op.button);
            ASSERT_EQ(this->Boxes().size(), op.questions + 1) << name;
            EXPECT_EQ(this->Boxes().back().text, op.message) << name;
            EXPECT_EQ(this->Boxes().back().caption, op.caption) << name;
            // The file step comes before the port is opened, so the box shows with the port closed
            // and not one byte reaches the unit.
            EXPECT_FALSE(this->Boxes().back().portOpen) << name << ": no port was opened";
            this->ExpectOutcome(OutcomeKind::LocalFileError, std::nullopt, &this->Boxes().back(), name);
            this->ExpectIdle();
            EXPECT_TRUE(this->unit_.ReceivedText().empty()) << name;
            EXPECT_EQ(this->Settings(), kStartText) << name;
            // Released and removed so the next plant starts from a free name. filesystem::remove
            // deletes an empty folder, a FIFO, or a link itself without touching its target.
            holder.reset();
            std::filesystem::remove(op.file);
        }
    }
    EXPECT_EQ(FileContents("victim"), "precious");
}

// The folder the dialog was started in can be deleted under it; its operations then fail
// at their file step with the file's message, like any file that cannot be made.
TYPED_TEST_P(OperationCases, DeletedWorkingFolderFailsAtTheFileStep)
{
    std::error_code refused;
    // With an error_code, remove_all reports a refusal instead of throwing, and the case is
    // skipped on systems that keep the current folder. Otherwise the process stays in a folder
    // that no longer exists, and relative temporary files cannot be made.
    std::filesystem::remove_all(this->workDir_, refused);
    if (refused)
        GTEST_SKIP() << "this system keeps a process's current folder from being removed";
    struct Case {
        ControlId button;
        const char* message;
        std::size_t questions;
    };
    for (const Case& c : {Case{ControlId::DownloadButton, "一時ファイル(~download.txt)のオープン(W)に失敗しました", 1},
                          Case{ControlId::UploadButton, "一時ファイル(~upload.txt)のオープン(W)に失敗しました", 2}}) {
        this->Boxes().clear();
        this->dialog_->Click(c.button);
        ASSERT_EQ(this->Boxes().size(), c.questions + 1) << c.message;
        EXPECT_EQ(this->Boxes().back().text, c.message);
        this->ExpectOutcome(OutcomeKind::LocalFileError, std::nullopt, &this->Boxes().back(), c.message);
        this->ExpectIdle();
    }
    EXPECT_TRUE(this->unit_.ReceivedText().empty());
}

// A list left empty by a value out of its range (from the unit or a file) would be written
// as a value nobody chose; the write refuses before it asks anything.
TYPED_TEST_P(OperationCases, WriteWithAnEmptyListSendsNothing)
{
    // Each file is imported into a fresh dialog, and its one bad value (text, a number outside its
    // list, -1, the int minimum) leaves a list empty. The import's box is then cleared, and the
    // write must show only the warning that names that list. There is no notice, nothing is sent,
    // and no ~upload.txt is made.
    struct Case {
        const char* file;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"ASI,abc\r\n", "[A警報リレー]A警報震度を選択して下さい"},
        {"ART,124\r\nAPR,2\r\n", "[A警報リレー]A警報リレーの設定時間(ミリ秒)を選択して下さい"},
        {"CPR,-1\r\n", "[C解除リレー]C解除リレーのOFFになる条件を選択して下さい"},
        // B is not used: its list is disabled, and the warning says how to reach it.
        {"BSI,-2147483648\r\n",
         "[B警報リレー]B警報震度を選択して下さい\n使用しないグループの値も装置に書き込まれます。"
         "「B警報リレーを使用する」にチェックを入れてから選択して下さい(選択した後でチェックを外せます)。"},
    };
    for (const Case& c : cases) {
        this->dialog_ = TypeParam::Make();
        this->SelectPort(this->unit_.DevicePath());
        {
            std::ofstream("empty-list.csv", std::ios::binary) << c.file;
        }
        // The path the harness's next file dialog returns. It is made absolute so that it names
        // this case's folder wherever it is read.
        this->dialog_->files.next = std::filesystem::absolute("empty-list.csv").string();
        this->dialog_->Click(ControlId::ImportButton);
        this->Boxes().clear();
        this->dialog_->Click(ControlId::UploadButton);
        this->ExpectOnlyBox(c.warning, "警告", c.file);
        this->ExpectOutcome(OutcomeKind::RefusedByRule, std::nullopt, &this->Boxes()[0], c.file);
        this->ExpectIdle();
        EXPECT_TRUE(this->unit_.ReceivedText().empty()) << c.file;
        EXPECT_FALSE(std::filesystem::exists("~upload.txt")) << c.file;
    }
}

TYPED_TEST_P(OperationCases, WriteSendsTheStartValuesInOrderWithPauses)
{
    // With nothing queued both questions are answered and the write goes through, showing three
    // boxes.
    this->dialog_->Click(ControlId::UploadButton);
    this->ExpectIdle();
    ASSERT_EQ(this->Boxes().size(), 3u);
    // The start values question defaults to No and comes before the notice. The write's own
    // question then comes with the notice up, and the completion after it is hidden.
    EXPECT_EQ(this->Boxes()[0].text, kStartValuesQuestion);
    EXPECT_EQ(this->Boxes()[0].caption, "装置への書き込み");
    EXPECT_EQ(this->Boxes()[0].buttons, BoxButtons::YesNoDefaultNo);
    EXPECT_FALSE(this->Boxes()[0].noticeVisible) << "asked of the panel's values, before the write starts";
    EXPECT_EQ(this->Boxes()[1].text, "開始しますか?");
    EXPECT_EQ(this->Boxes()[1].caption, "装置への書き込み");
    EXPECT_EQ(this->Boxes()[1].buttons, BoxButtons::YesNoDefaultNo);
    EXPECT_TRUE(this->Boxes()[1].noticeVisible);
    EXPECT_TRUE(IsWriteCompletion(this->Boxes()[2].text)) << this->Boxes()[2].text;
    EXPECT_EQ(this->Boxes()[2].caption, "装置への書き込み");
    EXPECT_FALSE(this->Boxes()[2].noticeVisible);
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, &this->Boxes()[2]);

    // The unit's values are read for the backup before the first set command, and read back
    // after SAVE, in the one PC-mode session.
    ASSERT_TRUE(this->unit_.WaitForReceived("EXIT\r", 10s));
    // The whole session: \x03, seventeen reads for the backup, seventeen set commands with the
    // start values, SAVE, the seventeen reads again for the check, then EXIT.
    EXPECT_EQ(this->unit_.ReceivedText(),
              "\x03" + kReadCommands +
                  "ASI W 45\rBSI W 25\rCSI W 14\rDSI W 25\rESI W 10\rAJT W 10\rBJT W 10\rCJT W 10\rART W 7680\r"
                  "BRT W 7680\rCRT W 7680\rBZT W 7680\rAPR W 1\rBPR W 0\rCPR W 0\rDPR W 1\rBZC W 1\rSAVE\r" +
                  kReadCommands + "EXIT\r");
    EXPECT_EQ(this->unit_.StoredParameter("ASI"), 45);
    EXPECT_EQ(this->unit_.StoredParameter("ART"), 7680);
    // The temporary file holds what was sent, with disk line ends.
    EXPECT_EQ(FileContents("~upload.txt"), settings::ToDiskLineEnds(kStartText));
    const std::string& done = this->Boxes()[2].text;
    // The backup's name is cut from the completion text, from "quivo-backup-" to the end of ".csv"
    // (the +4 is its length). The file holds the unit's values from before the set commands,
    // kUnitValues, not the start values.
    const std::string backup =
        done.substr(done.find("quivo-backup-"), done.rfind(".csv") + 4 - done.find("quivo-backup-"));
    EXPECT_EQ(FileContents(backup), settings::ToDiskLineEnds(settings::SettingsValuesText(kUnitValues)));

    // Each set command waits 100 ms for its answer and 5 ms more before the next goes out.
    // The unit's clock sees a byte when it reads it, a little after it was sent, so a
    // quarter of the pause is left for that.
    const auto received = this->unit_.Received();
    // A command starts at the first byte after CR or \x03 that is not \x03 itself. The first byte,
    // \x03, is skipped and leaves atStart true. That gives 53 starts: reads 0–16, set commands
    // 17–33, SAVE 34, reads 35–51 and EXIT 52.
    std::vector<std::chrono::steady_clock::time_point> commandStarts;
    bool atStart = true;
    for (const auto& byte : received) {
        if (atStart && byte.byte != 0x03)
            commandStarts.push_back(byte.at);
        atStart = byte.byte == '\r' || byte.byte == 0x03;
    }
    ASSERT_EQ(commandStarts.size(), 17u + 19u + 17u);
    // i from 18 to 34 covers the gap before each set command after the first (17 to 33) and the
    // gap before SAVE. The reads around them are not held to the pause.
    for (std::size_t i = 18; i < 35; ++i)
        EXPECT_GE(commandStarts[i] - commandStarts[i - 1], 75ms) << "before command " << i;
}

TYPED_TEST_P(OperationCases, WriteFailures)
{
    // The fixed communication message. Only the unanswered set command ends with it, and only then
    // does the outcome carry CommunicationError as its error.
    constexpr const char* kCommunicationError =
        "通信中にエラーが発生しました。\n本体の震度パネルがPCと表示している場合は\n"
        "「PCモード解除」をクリックしてください。";
    // The values the unit runs until it restarts are not stored without its OK to SAVE.
    constexpr const char* kNotStored =
        "件の設定は装置で動作していますが保存されていないため、装置を再起動すると元の"
        "設定に戻ります。";
    // lastSent is the last command the unit must have got: the unanswered "CSI W 14" itself when a
    // set command goes unanswered, and EXIT in every other case. says is the start of the last
    // box, so messages that go on with counts are compared by their head.
    struct Case {
        const char* name;
        std::function<void(sim::SimulatedUnit&)> arrange;
        const char* lastSent;
        OutcomeKind kind;
        const char* says;  // the start of the last box
        const char* caption;
    };
    // CSI is the third set command, so a refusal there says three of seventeen were sent and SAVE
    // was not.
    const std::vector<Case> cases = {
        {"unanswered set command stops the write", [](sim::SimulatedUnit& u) { u.SetFault("CSI W", Fault::Silent); },
         "CSI W 14", OutcomeKind::CommunicationError, kCommunicationError, "Upload"},
        {"a refused set command stops the write and leaves pc mode",
         [](sim::SimulatedUnit& u) { u.SetReply("CSI W", "NG\r\n>"); }, "EXIT", OutcomeKind::CommunicationError,
         "設定 CSI,14 を送信しましたが、装置が受け付けませんでした (NG)。\n17件中3件の設定を送信しましたが、SAVEは",
         "Upload"},
        {"unanswered save is not stored", [](sim::SimulatedUnit& u) { u.SetFault("SAVE", Fault::Silent); }, "EXIT",
         OutcomeKind::CommunicationError, "設定の保存(SAVE)に失敗しました: 装置から応答がありませんでした。\n17",
         "Upload"},
        {"a busy unit refuses save", [](sim::SimulatedUnit& u) { u.SetFault("SAVE", Fault::RefuseBusy); }, "EXIT",
         OutcomeKind::CommunicationError, "設定の保存(SAVE)に失敗しました: 装置は運転中または休止中です (E2)。",
         "Upload"},
        {"a unit that cannot store refuses save", [](sim::SimulatedUnit& u) { u.SetReply("SAVE", "NG\r\n>"); }, "EXIT",
         OutcomeKind::CommunicationError, "設定の保存(SAVE)に失敗しました: 装置が受け付けませんでした (NG)。",
         "Upload"},
        {"a unit that keeps its old value",
         [](sim::SimulatedUnit& u) {
             // The unit starts with BSI at 20 and ignores the write of 25, so the read after SAVE
             // differs. The box shows 2.5 written against 2.0 in the unit, under the write's own
             // caption, as NotKept.
             u.SetParameter("BSI", 20);
             u.SetFault("BSI W", Fault::Ignore);
         },
         "EXIT", OutcomeKind::NotKept,
         "書き込み後に読み返した装置の値が、書き込んだ値と異なります:\nB警報リレー B警報震度: 書き込んだ値 "
         "2.5、装置の値 2.0",
         "装置への書き込み"},
    };
    // The same dialog runs every case with the start values on its panel. Each write therefore
    // asks both questions and ends with a third box, which must never be the completion.
    for (const Case& c : cases) {
        this->unit_.ClearFaults();
        this->unit_.ClearReceived();
        this->Boxes().clear();
        c.arrange(this->unit_);
        this->dialog_->Click(ControlId::UploadButton);
        this->ExpectIdle();
        ASSERT_EQ(this->Boxes().size(), 3u) << c.name;
        const std::string& last = this->Boxes()[2].text;
        EXPECT_TRUE(last.starts_with(c.says)) << c.name << ": " << last;
        EXPECT_EQ(this->Boxes()[2].caption, c.caption) << c.name;
        EXPECT_EQ(last.find("書き込みが完了しました"), std::string::npos) << c.name;
        // Only the unanswered set command ends with one of the fixed messages.
        const bool fixed = std::string(c.says) == kCommunicationError;
        this->ExpectOutcome(c.kind, fixed ? std::optional(DeviceError::CommunicationError) : std::nullopt,
                            &this->Boxes()[2], c.name);
        // A SAVE that failed must also say that the values run in the unit but are not stored.
        if (std::string(c.says).starts_with("設定の保存")) {
            EXPECT_NE(last.find(kNotStored), std::string::npos) << last;
        }
        // The last command can arrive after Click returns. Waiting for it and then checking that
        // it is last shows that nothing followed it.
        ASSERT_TRUE(this->unit_.WaitForReceived(c.lastSent, 10s)) << c.name;
        EXPECT_EQ(this->Commands().back(), c.lastSent) << c.name;
    }
}

TYPED_TEST_P(OperationCases, WriteChecksTheRulesFirst)
{
    // ASI 18 breaks its rule against C's release intensity. The warning comes before any question
    // or notice: no file is made and nothing is sent.
    panel::ApplySettingsLine(this->P(), "ASI,18");
    this->dialog_->Click(ControlId::UploadButton);
    this->ExpectOnlyBox("[A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい", "警告", "broken rule");
    EXPECT_FALSE(this->Boxes()[0].noticeVisible) << "no notice before the rules pass";
    this->ExpectOutcome(OutcomeKind::RefusedByRule, std::nullopt, &this->Boxes()[0]);
    EXPECT_FALSE(std::filesystem::exists("~upload.txt"));
    EXPECT_TRUE(this->unit_.ReceivedText().empty());

    // Back to the start value: the panel holds the start values again, and No to the
    // question about them sends nothing.
    this->Boxes().clear();
    // With ASI set back to 45 the panel holds the start values again. The start values question
    // comes back, and No to it ends the write before anything is sent.
    panel::ApplySettingsLine(this->P(), "ASI,45");
    this->Answer({BoxAnswer::No});
    this->dialog_->Click(ControlId::UploadButton);
    ASSERT_EQ(this->Boxes().size(), 1u);
    EXPECT_EQ(this->Boxes()[0].text, kStartValuesQuestion);
    this->ExpectOutcome(OutcomeKind::RefusedByUser, std::nullopt, &this->Boxes()[0]);
    EXPECT_FALSE(std::filesystem::exists("~upload.txt"));
    EXPECT_TRUE(this->unit_.ReceivedText().empty());
    this->ExpectIdle();
}

TYPED_TEST_P(OperationCases, QuitPath)
{
    // No: the dialog ends at once, nothing written.
    this->Answer({BoxAnswer::No});
    // No ends the dialog at once. The outcome is Done with no box telling it, and nothing reaches
    // the unit.
    this->dialog_->Click(ControlId::QuitButton);
    EXPECT_TRUE(this->dialog_->Ended());
    ASSERT_EQ(this->Boxes().size(), 1u);
    EXPECT_EQ(this->Boxes()[0].text, "終了前に装置への書き込みを行いますか?");
    EXPECT_EQ(this->Boxes()[0].caption, "終了");
    EXPECT_EQ(this->Boxes()[0].buttons, BoxButtons::YesNoCancel) << "Enter by habit must neither write nor quit";
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, nullptr, "the dialog ends without a write");
    EXPECT_TRUE(this->unit_.ReceivedText().empty());

    // Cancel: back to the dialog with the user's edits, nothing sent.
    this->dialog_ = TypeParam::Make();
    this->SelectPort(this->unit_.DevicePath());
    panel::ApplySettingsLine(this->P(), "ASI,50");
    const std::string edited = this->Settings();
    this->Answer({BoxAnswer::Cancel});
    this->dialog_->Click(ControlId::QuitButton);
    EXPECT_FALSE(this->dialog_->Ended());
    ASSERT_EQ(this->Boxes().size(), 1u);
    this->ExpectOutcome(OutcomeKind::RefusedByUser, std::nullopt, &this->Boxes()[0]);
    EXPECT_EQ(this->Settings(), edited);
    EXPECT_TRUE(this->unit_.ReceivedText().empty());
    this->ExpectIdle();

    // Yes with a broken rule: only the warning, and the dialog stays.
    this->dialog_ = TypeParam::Make();
    this->SelectPort(this->unit_.DevicePath());
    // DSI 11 breaks the recording rule. Quit's Yes, from the empty queue, leads to the write's
    // rule check, whose warning is the second box, and the dialog stays.
    panel::ApplySettingsLine(this->P(), "DSI,11");
    this->dialog_->Click(ControlId::QuitButton);
    EXPECT_FALSE(this->dialog_->Ended());
    ASSERT_EQ(this->Boxes().size(), 2u);
    EXPECT_EQ(this->Boxes()[1].text, "[記録動作]記録開始震度は記録終了震度より0.5以上大きくして下さい");
    this->ExpectOutcome(OutcomeKind::RefusedByRule, std::nullopt, &this->Boxes()[1]);
    EXPECT_TRUE(this->unit_.ReceivedText().empty());

    // Yes with a failed write: the error, and the dialog stays.
    this->dialog_ = TypeParam::Make();
    this->SelectPort(this->unit_.DevicePath());
    // PC mode refused: four boxes, which are the quit question, the start values question, the
    // write's question and the refusal under the write's caption. The dialog stays.
    this->unit_.SetFault("ETX", Fault::RefuseAlarm);
    this->dialog_->Click(ControlId::QuitButton);
    EXPECT_FALSE(this->dialog_->Ended());
    ASSERT_EQ(this->Boxes().size(), 4u);
    EXPECT_EQ(this->Boxes()[1].text, kStartValuesQuestion);
    EXPECT_EQ(this->Boxes()[3].text, "装置が警報動作中です");
    EXPECT_EQ(this->Boxes()[3].caption, "Upload");
    this->ExpectOutcome(OutcomeKind::PcModeRefused, DeviceError::DeviceAlarmActive, &this->Boxes()[3]);

    // Yes to the start values too, and a write that goes through: the dialog ends after the
    // completion message.
    this->dialog_ = TypeParam::Make();
    this->SelectPort(this->unit_.DevicePath());
    // The fault set above stays on the unit across the remade dialog until cleared here. This time
    // the write goes through and the dialog ends after the completion, its fourth box.
    this->unit_.ClearFaults();
    this->dialog_->Click(ControlId::QuitButton);
    EXPECT_TRUE(this->dialog_->Ended());
    ASSERT_EQ(this->Boxes().size(), 4u);
    EXPECT_TRUE(IsWriteCompletion(this->Boxes()[3].text)) << this->Boxes()[3].text;
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, &this->Boxes()[3]);
    EXPECT_EQ(this->unit_.StoredParameter("ASI"), 45);
    // The write's last EXIT may reach the unit after the dialog has ended on a busy machine.
    ASSERT_TRUE(this->unit_.WaitForReceived("SAVE\r" + kReadCommands + "EXIT\r", 10s));

    // No to the start values: nothing is sent and the dialog stays.
    this->dialog_ = TypeParam::Make();
    this->SelectPort(this->unit_.DevicePath());
    // Cleared so that nothing from the write above counts. {Yes, No} gets past the quit question
    // and refuses the start values, so the dialog stays and nothing is sent.
    this->unit_.ClearReceived();
    this->Answer({BoxAnswer::Yes, BoxAnswer::No});
    this->dialog_->Click(ControlId::QuitButton);
    EXPECT_FALSE(this->dialog_->Ended());
    ASSERT_EQ(this->Boxes().size(), 2u);
    EXPECT_EQ(this->Boxes()[1].text, kStartValuesQuestion);
    EXPECT_EQ(this->Boxes()[1].caption, "装置への書き込み");
    EXPECT_EQ(this->Boxes()[1].buttons, BoxButtons::YesNoDefaultNo);
    this->ExpectOutcome(OutcomeKind::RefusedByUser, std::nullopt, &this->Boxes()[1]);
    EXPECT_TRUE(this->unit_.ReceivedText().empty());
    this->ExpectIdle();
}

// Values read from the unit, imported from a file or changed by the user were chosen: the
// write asks only its own question.
TYPED_TEST_P(OperationCases, ChosenValuesAreWrittenWithoutTheStartValuesQuestion)
{
    // For each way of choosing values, a fresh dialog and then a write that asks only its own
    // question: two boxes, the question and the completion. question is what that box must say for
    // the case.
    struct Case {
        const char* name;
        std::function<void()> choose;
        const char* question;  // the write's: a dialog that read the unit tells what changes
    };
    const std::vector<Case> cases = {
        {"read from the unit", [this] { this->dialog_->Click(ControlId::DownloadButton); },
         "装置から読み込んだ設定と同じ値を書き込みます。\n開始しますか?"},
        {"read from the unit, then changed",
         [this] {
             this->dialog_->Click(ControlId::DownloadButton);
             panel::ApplySettingsLine(this->P(), "ASI,60");
             panel::ApplySettingsLine(this->P(), "BZT,1536");
         },
         "装置の設定を次のとおり変更します:\nA警報リレー A警報震度 5.0 → 6.0\nブザー 設定時間 2秒 → "
         "12秒\n\n開始しますか?"},
        {"imported, the very start values",
         [this] {
             {
                 std::ofstream("chosen.csv", std::ios::binary) << kStartText;
             }
             this->dialog_->files.next = std::filesystem::absolute("chosen.csv").string();
             this->dialog_->Click(ControlId::ImportButton);
         },
         "開始しますか?"},
        {"changed by the user", [this] { this->P().SetSelection(ControlId::AContinuationList, 4); }, "開始しますか?"},
    };
    for (const Case& c : cases) {
        this->dialog_ = TypeParam::Make();
        this->SelectPort(this->unit_.DevicePath());
        c.choose();
        this->Boxes().clear();
        this->unit_.ClearReceived();
        this->dialog_->Click(ControlId::UploadButton);
        ASSERT_EQ(this->Boxes().size(), 2u) << c.name;
        EXPECT_EQ(this->Boxes()[0].text, c.question) << c.name;
        EXPECT_TRUE(IsWriteCompletion(this->Boxes()[1].text)) << c.name << ": " << this->Boxes()[1].text;
        this->ExpectOutcome(OutcomeKind::Done, std::nullopt, &this->Boxes()[1], c.name);
        // EXPECT rather than ASSERT, so that a case whose EXIT never comes still lets the later
        // cases run.
        EXPECT_TRUE(this->unit_.WaitForReceived("EXIT\r", 10s)) << c.name;
    }
}

TYPED_TEST_P(OperationCases, RelayTestsMayRunTogetherTheBuzzerRunsAlone)
{
    using enum ControlId;
    // One character per control, '1' for enabled, in the order of buttons.
    const auto enabled = [this](std::initializer_list<ControlId> ids) {
        std::string states;
        for (ControlId id : ids)
            states += this->P().Enabled(id) ? '1' : '0';
        return states;
    };
    const auto buttons = {ATestRunButton,  ATestStopButton,     BTestRunButton,       BTestStopButton, CTestRunButton,
                          CTestStopButton, BuzzerTestRunButton, BuzzerTestStopButton, DownloadButton,  UploadButton};
    struct Step {
        ControlId click;
        const char* states;  // in the order of `buttons`
        bool outputOn;
        char output;
    };
    // After A's run "0110100000": A's run off and its stop on, B's and C's runs on, the buzzer's
    // run off, read and write off. "1010101011", once every test is stopped, turns all runs and
    // read and write back on. With the buzzer running, every run is off.
    const std::vector<Step> steps = {
        {ATestRunButton, "0110100000", true, 'A'},      {BTestRunButton, "0101100000", true, 'B'},
        {ATestStopButton, "1001100000", false, 'A'},    {BTestStopButton, "1010101011", false, 'B'},
        {BuzzerTestRunButton, "0000000100", true, 'Z'}, {BuzzerTestStopButton, "1010101011", false, 'Z'},
        {CTestRunButton, "1010010000", true, 'C'},      {CTestStopButton, "1010101011", false, 'C'},
    };
    // Each click is a PC mode session of its own, and the unit's output is checked only after that
    // session's EXIT has arrived.
    for (const Step& step : steps) {
        this->unit_.ClearReceived();
        this->dialog_->Click(step.click);
        EXPECT_EQ(enabled(buttons), step.states) << "after " << static_cast<int>(step.click);
        this->ExpectOutcome(OutcomeKind::Done, std::nullopt, nullptr, "a test switched, nothing shown");
        ASSERT_TRUE(this->unit_.WaitForReceived("EXIT\r", 10s));
        // Outputs are looked up by letter: 'A', 'B', 'C', or 'Z' for the buzzer.
        EXPECT_EQ(this->unit_.TestOutputOn(step.output), step.outputOn) << static_cast<int>(step.click);
    }
    // Runs ask first (caption "終了"), with No as the default, since Yes switches the
    // building's equipment; stops do not ask.
    std::vector<std::string> questions;
    // Boxes are never cleared in the loop, so they hold exactly the questions: one for each of the
    // four runs and none for the stops.
    for (const ShownBox& box : this->Boxes()) {
        EXPECT_EQ(box.caption, "終了");
        EXPECT_EQ(box.buttons, BoxButtons::YesNoDefaultNo) << box.text;
        questions.push_back(box.text);
    }
    EXPECT_EQ(questions,
              (std::vector<std::string>{"A警報試験を本当に実行しますか?", "B警報試験を本当に実行しますか?",
                                        "ブザ―試験を本当に実行しますか?", "C解除試験を本当に実行しますか?"}));
}

TYPED_TEST_P(OperationCases, TestCommandOutcomeIsNotLookedAt)
{
    // An unanswered test command still switches the buttons once EXIT is out.
    this->unit_.SetFault("ARL W", Fault::Silent);
    this->dialog_->Click(ControlId::ATestRunButton);
    EXPECT_FALSE(this->P().Enabled(ControlId::ATestRunButton));
    EXPECT_TRUE(this->P().Enabled(ControlId::ATestStopButton));
    EXPECT_EQ(this->Boxes().size(), 1u) << "only the question";
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, nullptr);
    ASSERT_TRUE(this->unit_.WaitForReceived("EXIT\r", 10s));

    // No to the question sends nothing.
    this->unit_.ClearReceived();
    // No to B's question sends nothing and leaves B's run button enabled.
    this->Answer({BoxAnswer::No});
    this->dialog_->Click(ControlId::BTestRunButton);
    this->ExpectOutcome(OutcomeKind::RefusedByUser, std::nullopt, &this->Boxes().back());
    EXPECT_EQ(this->Boxes().back().text, "B警報試験を本当に実行しますか?");
    EXPECT_TRUE(this->unit_.ReceivedText().empty());
    EXPECT_TRUE(this->P().Enabled(ControlId::BTestRunButton));
}

// Both erase the unit's only record of past earthquakes: they ask first, with No as the
// default, and read the maximum and the history into the work record in the same session,
// erasing only once that read went through.
TYPED_TEST_P(OperationCases, ClearMaximumAndDeleteHistory)
{
    struct Case {
        ControlId button;
        const char* question;
        const char* caption;
        const char* command;
        const char* record;
    };
    const Case cases[] = {
        {ControlId::ClearMaxButton,
         "装置に記録されている計測最大震度を消去します。消去した値は装置から読み出せなくなります"
         "(消去前の値は作業記録に残します)。\n計測最大震度をクリアしますか?",
         "計測最大震度クリア", "CLR\r", "clear-max"},
        {ControlId::DeleteHistoryButton,
         "装置に記録されている過去の地震の履歴をすべて消去します。消去した履歴は装置から読み出せなくなります"
         "(消去前の履歴は作業記録に残します)。\n履歴を消去しますか?",
         "履歴消去", "DEL\r", "delete-history"},
    };
    // Each case resets the unit's maximum and its two-entry history, and the panel's maximum and
    // single row. It then runs four steps on the same dialog: No, PC mode refused, the history
    // unreadable, and Yes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        this->unit_.ClearFaults();
        this->unit_.SetMaxIntensity(52);
        this->unit_.SetHistory({{52, 1}, {31, 3}});
        this->P().SetText(ControlId::MaxIntensityBox, "5.2\n");
        this->P().DeleteAllRows(ControlId::HistoryList);
        this->P().AppendRow(ControlId::HistoryList, {"1\n", "5.2\n", "A"});

        // No: nothing sent, nothing changed.
        this->Boxes().clear();
        this->unit_.ClearReceived();
        this->Answer({BoxAnswer::No});
        this->dialog_->Click(c.button);
        ASSERT_EQ(this->Boxes().size(), 1u);
        EXPECT_EQ(this->Boxes()[0].text, c.question);
        EXPECT_EQ(this->Boxes()[0].caption, c.caption);
        EXPECT_EQ(this->Boxes()[0].buttons, BoxButtons::YesNoDefaultNo) << "Enter by habit must not erase";
        // kinds holds the kind of each question the harness was asked, and the last must be a
        // confirmation.
        ASSERT_FALSE(this->dialog_->boxes.kinds.empty());
        EXPECT_EQ(this->dialog_->boxes.kinds.back(), QuestionKind::Confirm) << "asked on the command line too";
        this->ExpectOutcome(OutcomeKind::RefusedByUser, std::nullopt, &this->Boxes()[0]);
        EXPECT_TRUE(this->unit_.ReceivedText().empty());

        // A unit that refuses PC mode: its message, and the controls stay.
        this->unit_.SetFault("ETX", Fault::RefuseCalibrating);
        this->dialog_->Click(c.button);
        // Boxes are not cleared after the No, so there are three: the earlier question, this
        // question and the refusal.
        ASSERT_EQ(this->Boxes().size(), 3u);
        EXPECT_EQ(this->Boxes()[2].text, "装置がキャリブレーション中です。");
        this->ExpectOutcome(OutcomeKind::PcModeRefused, DeviceError::DeviceCalibrating, &this->Boxes()[2]);
        EXPECT_EQ(this->P().Text(ControlId::MaxIntensityBox), "5.2\n");

        // The history cannot be read: nothing is erased.
        this->unit_.ClearFaults();
        this->unit_.SetFault("HIST", Fault::Silent);
        this->unit_.ClearReceived();
        this->dialog_->Click(c.button);
        this->ExpectOutcome(OutcomeKind::CommunicationError, DeviceError::CommunicationError, &this->Boxes().back());
        // Only \x03 and HIST went out. Without the history read nothing is erased, and no EXIT
        // follows.
        EXPECT_EQ(this->unit_.ReceivedText(), "\x03HIST\r");
        EXPECT_EQ(this->unit_.MaxIntensity(), 52);
        EXPECT_EQ(this->unit_.History().size(), 2u);
        EXPECT_EQ(this->P().Text(ControlId::MaxIntensityBox), "5.2\n");
        EXPECT_EQ(this->P().Rows(ControlId::HistoryList).size(), 1u);

        // Yes: the history read, then the erase, in one session; success is not reported.
        this->unit_.ClearFaults();
        // The received list was not cleared after the failed session, so the wait covers those
        // bytes and then the EXIT of this release.
        this->dialog_->Click(ControlId::PcExitButton);  // the silent history left the unit in PC mode
        ASSERT_TRUE(this->unit_.WaitForReceived("\x03HIST\rEXIT\r", 10s));
        this->unit_.ClearReceived();
        this->Boxes().clear();
        this->dialog_->Click(c.button);
        ASSERT_EQ(this->Boxes().size(), 1u) << "only the question";
        this->ExpectOutcome(OutcomeKind::Done, std::nullopt, nullptr);
        ASSERT_TRUE(this->unit_.WaitForReceived("EXIT\r", 10s));
        // One session: \x03, HIST, the erase command and EXIT. An erase that went through shows no
        // box.
        EXPECT_EQ(this->unit_.ReceivedText(), std::string("\x03HIST\r") + c.command + "EXIT\r");
        const std::vector<WorkRecord> records = this->Records();
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().operation, c.record);
        EXPECT_TRUE(records.back().ok);
        // The record keeps what the erase removed, read in the same session: the maximum 52 and a
        // second entry of 31 with relay value 3.
        ASSERT_TRUE(records.back().history) << "what was erased is kept";
        EXPECT_EQ(records.back().history->maxIntensity, 52);
        EXPECT_EQ(records.back().history->entries[1].intensity, 31);
        EXPECT_EQ(records.back().history->entries[1].relays, 3);
        if (c.button == ControlId::ClearMaxButton) {
            // The clear leaves "--" on the panel and 0 in the unit. The delete empties the panel's
            // list and is checked against the unit's history as shown.
            EXPECT_EQ(this->P().Text(ControlId::MaxIntensityBox), "--");
            EXPECT_EQ(this->unit_.MaxIntensity(), 0);
        } else {
            EXPECT_TRUE(this->P().Rows(ControlId::HistoryList).empty());
            EXPECT_TRUE(this->unit_.History().empty() || this->unit_.History().front().first > 79);
        }
        this->ExpectIdle();
    }
}

// However the dialog ends, a test still running is switched off first, all in one PC-mode
// session, and the user is told which outputs were: a relay left closed keeps the
// building's equipment switched.
TYPED_TEST_P(OperationCases, TestsStillRunningAreSwitchedOffWhenTheDialogEnds)
{
    enum class End { Escape, QuitNo, QuitYes };
    struct Case {
        const char* name;
        std::vector<ControlId> runs;
        End end;
        const char* sent;   // the switch-off session; none when nothing runs
        const char* told;   // the box that tells it
        const char* relay;  // the record's
        std::vector<char> off;
    };
    // sent is the switch-off session, or null when nothing runs; told is the box text and relay
    // the record's names for the outputs. A and C show the outputs named in run order, and the
    // buzzer is named as "buzzer" in the record.
    const std::vector<Case> cases = {
        {"A, Escape",
         {ControlId::ATestRunButton},
         End::Escape,
         "\x03"
         "ARL W 0\rEXIT\r",
         "試験出力をOFFにしました: A警報リレー",
         "A",
         {'A'}},
        {"A and C, quit without writing",
         {ControlId::ATestRunButton, ControlId::CTestRunButton},
         End::QuitNo,
         "\x03"
         "ARL W 0\rCRL W 0\rEXIT\r",
         "試験出力をOFFにしました: A警報リレー、C解除リレー",
         "A,C",
         {'A', 'C'}},
        {"buzzer, quit with a write",
         {ControlId::BuzzerTestRunButton},
         End::QuitYes,
         "\x03"
         "BZZ W 0\rEXIT\r",
         "試験出力をOFFにしました: ブザー",
         "buzzer",
         {'Z'}},
        {"nothing running, Escape", {}, End::Escape, nullptr, nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->dialog_ = TypeParam::Make();
        this->SelectPort(this->unit_.DevicePath());
        // Runs are clicked on a fresh dialog, and then the boxes are cleared so that only the
        // ending's boxes count.
        for (ControlId run : c.runs)
            this->dialog_->Click(run);
        this->Boxes().clear();
        // The unit may still be reading the last test's session.
        for (const TestOutput& output : kTestOutputs)
            if (!c.runs.empty() && output.run == c.runs.back()) {
                // kTestOutputs gives each run button its command head. Waiting for the last run's
                // " 1\rEXIT\r" lets ClearReceived drop the whole run session before the ending
                // starts.
                ASSERT_TRUE(this->unit_.WaitForReceived(std::string(output.switchHead) + " 1\rEXIT\r", 10s));
            }
        this->unit_.ClearReceived();
        // Counted before the ending, so that the ending's records are found from this index.
        const std::size_t recordsBefore = this->Records().size();

        if (c.end == End::Escape) {
            this->dialog_->PressEscape();
        } else {
            // The quit question gets No or Yes; after Yes, the write's questions are answered by
            // the empty queue.
            this->Answer({c.end == End::QuitNo ? BoxAnswer::No : BoxAnswer::Yes});
            this->dialog_->Click(ControlId::QuitButton);
        }
        EXPECT_TRUE(this->dialog_->Ended());
        const std::vector<WorkRecord> records = this->Records();
        // With nothing running the dialog ends with no box, nothing sent and no record.
        if (c.sent == nullptr) {
            EXPECT_TRUE(this->Boxes().empty());
            EXPECT_TRUE(this->unit_.ReceivedText().empty());
            EXPECT_EQ(records.size(), recordsBefore);
            continue;
        }
        // The unit may still be reading what the dialog sent last.
        ASSERT_TRUE(
            this->unit_.WaitForReceived(c.end == End::QuitYes ? "SAVE\r" + kReadCommands + "EXIT\r" : "EXIT\r", 5s));
        const std::string sent = this->unit_.ReceivedText();
        // Only a prefix is compared, because the write's session may follow the switch-off.
        EXPECT_EQ(sent.substr(0, std::string(c.sent).size()), c.sent);
        std::vector<std::string> told;
        for (const ShownBox& box : this->Boxes())
            if (box.text == c.told) {
                EXPECT_EQ(box.caption, "終了");
                EXPECT_EQ(box.buttons, BoxButtons::Ok);
                told.push_back(box.text);
            }
        EXPECT_EQ(told.size(), 1u);
        for (char output : c.off)
            EXPECT_FALSE(this->unit_.TestOutputOn(output)) << output;
        ASSERT_GT(records.size(), recordsBefore);
        // The first new record is the switch-off: a test, the outputs' names, state off, ok, and
        // the same text as the box.
        const WorkRecord& off = records[recordsBefore];
        EXPECT_EQ(off.operation, "test");
        EXPECT_EQ(off.relay, c.relay);
        EXPECT_EQ(off.state, "off");
        EXPECT_TRUE(off.ok);
        EXPECT_EQ(off.message, c.told);
        if (c.end == End::QuitYes) {
            // Then the write, with every output off.
            EXPECT_EQ(sent.substr(std::string(c.sent).size(), 1 + kReadCommands.size() + 8),
                      "\x03" + kReadCommands + "ASI W 45");
            EXPECT_TRUE(IsWriteCompletion(this->Boxes().back().text)) << this->Boxes().back().text;
            EXPECT_EQ(records.back().operation, "write");
        }
    }
}

// A switch-off that fails says which output may still be on and how to switch it off, and
// the dialog stays open with that output's stop button.
TYPED_TEST_P(OperationCases, ASwitchOffThatFailsKeepsTheDialogOpen)
{
    const std::string way = "装置の電源やケーブルを確認し、試験の「停止」をクリックしてOFFにしてください。";
    this->dialog_->Click(ControlId::ATestRunButton);
    this->dialog_->Click(ControlId::BTestRunButton);
    // B's run session must be complete before both outputs are checked as on.
    ASSERT_TRUE(this->unit_.WaitForReceived("BRL W 1\rEXIT\r", 10s));
    ASSERT_TRUE(this->unit_.TestOutputOn('A'));
    ASSERT_TRUE(this->unit_.TestOutputOn('B'));

    // PC mode refused: nothing sent, both may still be on.
    this->Boxes().clear();
    // PC mode refused at Escape gives two boxes: the refusal under the caption compared below,
    // then a box naming both outputs and saying how to switch them off. The dialog stays with both
    // stop buttons enabled.
    this->unit_.SetFault("ETX", Fault::RefuseAlarm);
    this->dialog_->PressEscape();
    EXPECT_FALSE(this->dialog_->Ended());
    ASSERT_EQ(this->Boxes().size(), 2u);
    EXPECT_EQ(this->Boxes()[0].text, "装置が警報動作中です");
    EXPECT_EQ(this->Boxes()[0].caption, "OnBnClickedButtonAOpen");
    EXPECT_EQ(this->Boxes()[1].text, "次の試験出力がONのままの可能性があります: A警報リレー、B警報リレー\n" + way);
    EXPECT_EQ(this->Boxes()[1].caption, "終了");
    this->ExpectOutcome(OutcomeKind::PcModeRefused, DeviceError::DeviceAlarmActive, &this->Boxes()[1]);
    EXPECT_TRUE(this->P().Enabled(ControlId::ATestStopButton));
    EXPECT_TRUE(this->P().Enabled(ControlId::BTestStopButton));

    // A's stop unanswered: B is switched off, A may still be on, and the unit left PC mode.
    this->Boxes().clear();
    this->unit_.ClearFaults();
    // With A's set command unanswered, the session still goes on to B and EXIT. B is switched off,
    // its run button comes back, and only A is named.
    this->unit_.SetFault("ARL W", Fault::Silent);
    this->unit_.ClearReceived();
    this->Answer({BoxAnswer::No});
    this->dialog_->Click(ControlId::QuitButton);
    EXPECT_FALSE(this->dialog_->Ended());
    ASSERT_TRUE(this->unit_.WaitForReceived("EXIT\r", 10s));
    EXPECT_EQ(this->unit_.ReceivedText(),
              "\x03"
              "ARL W 0\rBRL W 0\rEXIT\r");
    ASSERT_EQ(this->Boxes().size(), 2u);
    EXPECT_EQ(this->Boxes()[1].text, "次の試験出力がONのままの可能性があります: A警報リレー\n" + way);
    this->ExpectOutcome(OutcomeKind::CommunicationError, std::nullopt, &this->Boxes()[1]);
    EXPECT_TRUE(this->P().Enabled(ControlId::ATestStopButton));
    EXPECT_FALSE(this->P().Enabled(ControlId::BTestStopButton));
    EXPECT_TRUE(this->P().Enabled(ControlId::BTestRunButton));
    EXPECT_FALSE(this->unit_.TestOutputOn('B'));
    const std::vector<WorkRecord> records = this->Records();
    ASSERT_FALSE(records.empty());
    // One record for the whole switch-off, naming both outputs it tried and marked as failed.
    EXPECT_EQ(records.back().relay, "A,B");
    EXPECT_FALSE(records.back().ok);

    // Once the unit answers, Escape switches A off and ends the dialog.
    this->unit_.ClearFaults();
    this->unit_.ClearReceived();
    // With the faults cleared only A is left running, so Escape sends only A's switch-off in a
    // session and ends the dialog.
    this->dialog_->PressEscape();
    EXPECT_TRUE(this->dialog_->Ended());
    ASSERT_TRUE(this->unit_.WaitForReceived("ARL W 0\rEXIT\r", 10s));
    EXPECT_FALSE(this->unit_.TestOutputOn('A'));
}

TYPED_TEST_P(OperationCases, PcModeReleaseWithTheUnitSwitchedOffShowsNothing)
{
    // "*" silences every command. PC mode release writes EXIT alone, without \x03, waits for no
    // answer and shows nothing.
    this->unit_.SetFault("*", Fault::Silent);
    this->dialog_->Click(ControlId::PcExitButton);
    EXPECT_TRUE(this->Boxes().empty());
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, nullptr, "EXIT was written; no answer is awaited");
    ASSERT_TRUE(this->unit_.WaitForReceived("EXIT\r", 10s));
    EXPECT_EQ(this->unit_.ReceivedText(), "EXIT\r");
    this->ExpectIdle();
}

TYPED_TEST_P(OperationCases, ImportAndExport)
{
    const std::string csv = "settings.csv";
    // Cancel does nothing.
    this->dialog_->files.next.reset();
    this->dialog_->Click(ControlId::ImportButton);
    this->ExpectOutcome(OutcomeKind::RefusedByUser, std::nullopt, nullptr, "import cancelled");
    this->dialog_->Click(ControlId::ExportButton);
    this->ExpectOutcome(OutcomeKind::RefusedByUser, std::nullopt, nullptr, "export cancelled");
    EXPECT_TRUE(this->Boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(csv));
    ASSERT_EQ(this->dialog_->files.requests.size(), 2u);
    EXPECT_EQ(this->dialog_->files.requests[0].kind, FileDialogKind::Open);
    EXPECT_EQ(this->dialog_->files.requests[0].title, "名前を付けて保存:インポート");
    EXPECT_EQ(this->dialog_->files.requests[1].kind, FileDialogKind::Save);
    EXPECT_EQ(this->dialog_->files.requests[1].title, "名前を付けて保存:エクスポート");
    EXPECT_EQ(this->dialog_->files.requests[1].startFolder, this->dialog_->StartDirectory());

    // Export writes exactly the seventeen lines with CR LF, replacing an old file whole.
    {
        // The old file is longer than any export, so the comparison below shows that the export
        // replaced it whole and did not only overwrite its start.
        std::ofstream(csv) << std::string(1000, 'x');
    }
    this->dialog_->files.next = std::filesystem::absolute(csv).string();
    this->dialog_->Click(ControlId::ExportButton);
    this->ExpectOnlyBox("エクスポートが完了しました。", "OnBnClickedButtonExport", "export");
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, &this->Boxes()[0], "export");
    EXPECT_EQ(FileContents(csv), settings::ToDiskLineEnds(kStartText));
    // The export is kept in the record with its file and values, a job's checklist counting it
    // as a backup of values read; a cancelled one is not.
    {
        const std::vector<WorkRecord> records = this->Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].operation, "export");
        EXPECT_TRUE(records[0].ok);
        // The record names the file chosen and the panel's values as exported.
        EXPECT_EQ(records[0].file, *this->dialog_->files.next);
        EXPECT_EQ(records[0].exported, panel::SettingsOnPanel(this->P()));
    }

    // Import of a partial file with LF and CR LF lines changes only its keys.
    struct ImportCase {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // The start values with only ASI and BZC replaced: what a partial import must leave on the
    // panel.
    std::string changed = kStartText;
    changed.replace(changed.find("ASI,45"), 6, "ASI,60");
    changed.replace(changed.find("BZC,1"), 5, "BZC,2");
    // A bogus line and an empty line are skipped, and a last line with no line end is still
    // applied. An empty file changes nothing, and the full file gives the start values back.
    const std::vector<ImportCase> imports = {
        {"partial lf", "ASI,60\nBZC,2\n", changed},
        {"partial crlf", "ASI,60\r\nbogus line\r\n\r\nBZC,2", changed},
        {"empty file", "", kStartText},
        {"full file back", settings::ToDiskLineEnds(kStartText), kStartText},
    };
    for (const ImportCase& c : imports) {
        // A fresh dialog per import, so each starts from kStartText. Import needs no port.
        this->dialog_ = TypeParam::Make();
        {
            std::ofstream(csv, std::ios::binary) << c.bytes;
        }
        this->dialog_->files.next = std::filesystem::absolute(csv).string();
        this->dialog_->Click(ControlId::ImportButton);
        this->ExpectOnlyBox("インポートが完了しました。", "OnBnClickedButtonImport", c.name);
        this->ExpectOutcome(OutcomeKind::Done, std::nullopt, &this->Boxes()[0], c.name);
        EXPECT_EQ(this->Settings(), c.expected) << c.name;
    }

    // Values the panel cannot show leave their lists empty; the notice names each of them.
    this->dialog_ = TypeParam::Make();
    {
        // ASI 99, BPR 7 and ESI 0 cannot be shown and are named in the notice; AJT 10 can be
        // shown.
        std::ofstream(csv, std::ios::binary) << "ASI,99\nBPR,7\nESI,0\nAJT,10\n";
    }
    this->dialog_->files.next = std::filesystem::absolute(csv).string();
    this->dialog_->Click(ControlId::ImportButton);
    this->ExpectOnlyBox(
        "インポートが完了しました。\n"
        "ただし、次の項目はファイルの値を表示できないため選択されていません。書き込む前に選択して下さい。\n"
        "[A警報リレー]A警報震度\n[B警報リレー]B警報リレーのOFFになる条件\n[記録動作]記録終了震度",
        "OnBnClickedButtonImport", "values the panel cannot show");
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, &this->Boxes()[0], "values the panel cannot show");

    // Export then import gives every value back.
    this->dialog_ = TypeParam::Make();
    // Values changed in several groups are exported, then imported into a fresh dialog, whose
    // panel must then give the same text.
    for (const char* line : {"ASI,61", "BRT,333", "CPR,3", "BZC,4", "DPR,0", "AJT,70", "BZT,1280"})
        panel::ApplySettingsLine(this->P(), line);
    const std::string exported = this->Settings();
    this->dialog_->files.next = std::filesystem::absolute(csv).string();
    this->dialog_->Click(ControlId::ExportButton);
    this->dialog_ = TypeParam::Make();
    this->dialog_->files.next = std::filesystem::absolute(csv).string();
    this->dialog_->Click(ControlId::ImportButton);
    EXPECT_EQ(this->Settings(), exported);

    // A file that does not exist cannot be opened.
    this->Boxes().clear();
    this->dialog_->files.next = std::filesystem::absolute("no-such-file.csv").string();
    this->dialog_->Click(ControlId::ImportButton);
    this->ExpectOnlyBox("ファイルが開けませんでした。", "OnBnClickedButtonImport", "missing file");
    this->ExpectOutcome(OutcomeKind::LocalFileError, std::nullopt, &this->Boxes()[0], "missing file");
    // No case here sent a byte to the unit.
    EXPECT_TRUE(this->unit_.ReceivedText().empty()) << "import and export never talk to the unit";
}

TYPED_TEST_P(OperationCases, FileErrorsAfterOpeningAreReported)
{
    // A file past the size limit is no settings file: refused with the read error, and
    // nothing of it is applied.
    {
        // A valid line of eight bytes plus kSettingsFileLimit bytes puts the file past the limit.
        // The whole file is refused, and even its valid first line is not applied.
        std::ofstream("huge.csv", std::ios::binary) << "ASI,60\r\n" << std::string(settings::kSettingsFileLimit, 'x');
    }
    this->dialog_->files.next = std::filesystem::absolute("huge.csv").string();
    this->dialog_->Click(ControlId::ImportButton);
    ASSERT_EQ(this->Boxes().size(), 1u);
    EXPECT_EQ(this->Boxes()[0].caption, "OnBnClickedButtonImport");
    EXPECT_EQ(this->Boxes()[0].text,
              "ファイルの読み込み中にエラーが発生しました。\nファイルが大きすぎます(1 MiB まで)");
    this->ExpectOutcome(OutcomeKind::LocalFileError, std::nullopt, &this->Boxes()[0], "huge file");
    EXPECT_EQ(this->Settings(), kStartText);
    std::filesystem::remove("huge.csv");

    // Special files are no settings files either: a FIFO must not hold the dialog.
    std::vector<std::string> specials = {quivo::testing::kEndlessDevice};
    // A FIFO is added only where one can be made. Import and export must both refuse each special
    // file with the open message rather than wait on it.
    if (quivo::testing::MakeFifo("fifo.csv"))
        specials.push_back(std::filesystem::absolute("fifo.csv").string());
    for (const std::string& special : specials) {
        for (ControlId button : {ControlId::ImportButton, ControlId::ExportButton}) {
            this->Boxes().clear();
            this->dialog_->files.next = special;
            this->dialog_->Click(button);
            ASSERT_EQ(this->Boxes().size(), 1u) << special;
            EXPECT_EQ(this->Boxes()[0].text, "ファイルが開けませんでした。") << special;
            this->ExpectOutcome(OutcomeKind::LocalFileError, std::nullopt, &this->Boxes()[0], special);
        }
    }
    std::filesystem::remove("fifo.csv");

    // An export that fails part way (a file size limit refuses the write as a full disk would)
    // leaves the old file as it was and says why; its record, refused by the same limit, is
    // told after it.
    const auto limit = quivo::testing::LimitFileWrites(64);
    // With no such limit on this system the rest is skipped, and the return ends the case without
    // a failure.
    if (!limit)
        return;  // no such limit on this system
    const std::string csv = "settings.csv";
    {
        std::ofstream(csv, std::ios::binary) << "OLD,1\r\n";
    }
    this->Boxes().clear();
    this->dialog_->files.next = std::filesystem::absolute(csv).string();
    this->dialog_->Click(ControlId::ExportButton);
    // Two boxes: the export's write error first, then the work record's own failure under its
    // caption, since the record hits the same limit.
    ASSERT_EQ(this->Boxes().size(), 2u);
    EXPECT_EQ(this->Boxes()[1].caption, "作業記録");
    EXPECT_EQ(this->Boxes()[0].caption, "OnBnClickedButtonExport");
    EXPECT_EQ(this->Boxes()[0].text.rfind("ファイルの書き込み中にエラーが発生しました。\n", 0), 0u)
        << this->Boxes()[0].text;
    this->ExpectOutcome(OutcomeKind::LocalFileError, std::nullopt, &this->Boxes()[0], "export cut short");
    EXPECT_EQ(FileContents(csv), "OLD,1\r\n");
}

// Every operation that came to the unit leaves one record when it ends, failed ones too; one
// that ended at its question leaves none. A write tells the values the unit held before as
// far as the dialog knows them: from its read of the same port, then from its own write.
TYPED_TEST_P(OperationCases, EveryOperationLeavesItsRecord)
{
    // The first read ends at its question and leaves no record. The second goes ahead with the
    // empty queue. The write then carries the read values, so it asks no start values question.
    this->Answer({BoxAnswer::No});
    this->dialog_->Click(ControlId::DownloadButton);
    this->dialog_->Click(ControlId::DownloadButton);
    const settings::SettingsValues unitValues = kUnitValues;
    this->dialog_->Click(ControlId::UploadButton);
    for (ControlId button : {ControlId::ATestRunButton, ControlId::ATestStopButton, ControlId::BuzzerTestRunButton,
                             ControlId::BuzzerTestStopButton, ControlId::ClearMaxButton, ControlId::DeleteHistoryButton,
                             ControlId::PcExitButton})
        this->dialog_->Click(button);
    const std::string missing = (this->workDir_ / "no-such-port").string();
    // A read on a port that does not exist leaves a failed record naming that port and holding no
    // values.
    this->SelectPort(missing);
    this->dialog_->Click(ControlId::DownloadButton);
    this->SelectPort(this->unit_.DevicePath());
    // Quit's Yes, from the empty queue, writes once more and ends the dialog, making the eleventh
    // record.
    this->dialog_->Click(ControlId::QuitButton);
    EXPECT_TRUE(this->dialog_->Ended());

    const std::vector<WorkRecord> records = this->Records();
    struct Expected {
        const char* operation;
        const char* relay;
        const char* state;
        bool ok;
    };
    // Eleven records in the order of the clicks above. Index 9 is the failed read on the missing
    // port.
    const std::vector<Expected> expected = {
        {"read", "", "", true},      {"write", "", "", true},          {"test", "A", "on", true},
        {"test", "A", "off", true},  {"test", "buzzer", "on", true},   {"test", "buzzer", "off", true},
        {"clear-max", "", "", true}, {"delete-history", "", "", true}, {"pc-exit", "", "", true},
        {"read", "", "", false},     {"write", "", "", true}};
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const WorkRecord& record = records[i];
        const std::string context = std::to_string(i) + " " + record.operation;
        EXPECT_EQ(record.operation, expected[i].operation) << context;
        EXPECT_EQ(record.relay, expected[i].relay) << context;
        EXPECT_EQ(record.state, expected[i].state) << context;
        EXPECT_EQ(record.ok, expected[i].ok) << context;
        EXPECT_EQ(record.program, "quivo") << context;
        EXPECT_FALSE(record.exitStatus) << context;
        EXPECT_EQ(record.port.name, i == 9 ? missing : this->unit_.DevicePath()) << context;
        // Only the stamp's length is compared, against a string of the expected form with its
        // offset.
        EXPECT_EQ(record.time.size(), std::string("2026-12-15T19:44:29+09:00").size()) << record.time;
    }
    EXPECT_EQ(records[0].values, unitValues);
    ASSERT_TRUE(records[0].history);
    EXPECT_EQ(records[0].history->maxIntensity, 52);
    EXPECT_EQ(records[0].history->entries[1].intensity, 31);
    EXPECT_EQ(records[0].history->entries[1].relays, 3);
    EXPECT_EQ(records[0].message, "読み込みが完了しました");
    EXPECT_EQ(records[1].sent, unitValues);
    // The write's record tells what it sent and what the unit held before, as read for the backup,
    // and that the read after SAVE matched.
    EXPECT_EQ(records[1].before, unitValues) << "read for the backup";
    EXPECT_EQ(records[1].verified, true) << "read back after SAVE";
    EXPECT_TRUE(records[1].file.starts_with("quivo-backup-")) << records[1].file;
    EXPECT_EQ(FileContents(records[1].file), settings::ToDiskLineEnds(settings::SettingsValuesText(unitValues)));
    EXPECT_FALSE(records[9].values);
    EXPECT_NE(records[9].message.find("ポート"), std::string::npos) << records[9].message;
    // The first write sent the read values back, so the quit write's earlier values are
    // kUnitValues again, known from that write.
    EXPECT_EQ(records[10].before, unitValues) << "the write that went through";
}

// Two units commissioned one after the other through one adapter: each job's records are its
// own, stamped with its unit, whatever the port; a record made outside a job belongs to none.
TYPED_TEST_P(OperationCases, TwoUnitsThroughOnePortEachJobHoldsItsOwnRecords)
{
    // A record made before any job belongs to none, and is found below under the empty id.
    this->dialog_->Click(ControlId::ClearMaxButton);
    JobDetails unit;
    unit.site = "本社ビル";
    unit.serial = "TX-0001";
    // The job's details stamp its serial on every record made until EndJob.
    const JobStarted first = StartJob(unit, "quivo");
    ASSERT_EQ(first.result, JobStartResult::Started) << first.message;
    for (ControlId button : {ControlId::DownloadButton, ControlId::ATestRunButton, ControlId::ATestStopButton})
        this->dialog_->Click(button);
    EXPECT_EQ(EndJob(first.job.id, "quivo").result, JobEndResult::Ended);

    // The next unit on the same adapter holds other values.
    this->unit_.SetParameter("ASI", 45);
    // Same site, a place added and a new serial. The unit's ASI is changed to 45 so that the two
    // reads differ.
    unit.place = "2階";
    unit.serial = "TX-0002";
    const JobStarted second = StartJob(unit, "quivo");
    ASSERT_EQ(second.result, JobStartResult::Started) << second.message;
    for (ControlId button :
         {ControlId::DownloadButton, ControlId::BTestRunButton, ControlId::BTestStopButton, ControlId::UploadButton})
        this->dialog_->Click(button);
    const JobEnded secondEnded = EndJob(second.job.id, "quivo");
    EXPECT_EQ(secondEnded.result, JobEndResult::Ended);
    EXPECT_NE(first.job.id, second.job.id);

    // Collects every record of one job id through ForEachJobRecord and fails the case on a read
    // error.
    const auto jobRecords = [](const std::string& id) {
        std::vector<WorkRecord> records;
        const platform::RecordOutcome read =
            ForEachJobRecord(id, [&](WorkRecord&& record) { records.push_back(std::move(record)); });
        EXPECT_EQ(read.error, 0) << read.text;
        return records;
    };
    // Each record as one word: its operation, followed by relay and state for tests.
    const auto words = [](const std::vector<WorkRecord>& records) {
        std::vector<std::string> operations;
        for (const WorkRecord& record : records)
            operations.push_back(record.operation +
                                 (record.relay.empty() ? "" : " " + record.relay + " " + record.state));
        return operations;
    };
    const std::vector<WorkRecord> firstRecords = jobRecords(first.job.id);
    const std::vector<WorkRecord> secondRecords = jobRecords(second.job.id);
    EXPECT_EQ(words(firstRecords),
              (std::vector<std::string>{"job-start", "read", "test A on", "test A off", "job-end"}));
    EXPECT_EQ(words(secondRecords),
              (std::vector<std::string>{"job-start", "read", "test B on", "test B off", "write", "job-end"}));
    for (const WorkRecord& record : firstRecords)
        EXPECT_EQ(record.unit, "TX-0001") << record.operation;
    for (const WorkRecord& record : secondRecords)
        EXPECT_EQ(record.unit, "TX-0002") << record.operation;
    ASSERT_TRUE(firstRecords[1].values);
    ASSERT_TRUE(secondRecords[1].values);
    EXPECT_EQ((*firstRecords[1].values)[settings::key::ASI], 50);
    EXPECT_EQ((*secondRecords[1].values)[settings::key::ASI], 45);
    ASSERT_TRUE(secondRecords[0].details);
    EXPECT_EQ(secondRecords[0].details->place, "2階");
    EXPECT_EQ(words(jobRecords("")), std::vector<std::string>{"clear-max"});

    // The second job's checklist: its own read, B, the write with its backup and check, and
    // nothing of the first unit's A.
    EXPECT_EQ(secondEnded.missing, (std::vector<JobStep>{JobStep::AOn, JobStep::AOff, JobStep::COn, JobStep::COff,
                                                         JobStep::BuzzerOn, JobStep::BuzzerOff, JobStep::Report}));
    // The job-end record carries the same message that EndJob returned.
    EXPECT_EQ(secondRecords.back().message, secondEnded.message);
}

// 「作業を開始...」: the form's details start the job and its checklist follows what is done in
// the dialog; a second start is refused before the form is asked; 「作業を終了」 ends the job
// whatever it misses and names what it misses.
TYPED_TEST_P(OperationCases, AJobFromTheMenuFollowsTheWorkAndEndsNamingWhatIsMissing)
{
    ScriptedJobForm& form = this->dialog_->jobForm;
    // With no details set, the form is left without OK: no job is opened and no box is shown.
    this->dialog_->ChooseCommand(res::IDM_JOB_START);
    EXPECT_EQ(form.asked, 1);
    EXPECT_EQ(ReadOpenJob().state, JobFileState::None) << "left without OK";
    EXPECT_TRUE(this->Boxes().empty());

    JobDetails details;
    details.site = "本社ビル";
    details.serial = "TX-0001";
    details.note = "1行目\n2行目";
    form.details = details;
    // With details set, the job opens with exactly those details, and one box names it.
    this->dialog_->ChooseCommand(res::IDM_JOB_START);
    const OpenJob open = ReadOpenJob();
    ASSERT_EQ(open.state, JobFileState::Open);
    EXPECT_EQ(open.job.details, details);
    ASSERT_EQ(this->Boxes().size(), 1u);
    EXPECT_EQ(this->Boxes()[0].caption, "作業");
    EXPECT_EQ(this->Boxes()[0].text, "作業を開始しました: " + JobWords(open.job));
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, &this->Boxes()[0]);

    this->Boxes().clear();
    // A second start while a job is open is refused before the form, so the form's count stays at
    // two and the open job keeps its id.
    this->dialog_->ChooseCommand(res::IDM_JOB_START);
    EXPECT_EQ(form.asked, 2) << "refused before the form is asked";
    ASSERT_EQ(this->Boxes().size(), 1u);
    EXPECT_TRUE(this->Boxes()[0].text.starts_with("別の作業が開いています: ")) << this->Boxes()[0].text;
    EXPECT_EQ(ReadOpenJob().job.id, open.job.id);

    for (ControlId button : {ControlId::DownloadButton, ControlId::ATestRunButton, ControlId::ATestStopButton})
        this->dialog_->Click(button);
    const std::vector<std::string> shown = this->dialog_->ChecklistShown();
    ASSERT_EQ(shown.size(), kJobStepCount);
    const std::vector<JobStep> done = {JobStep::Read, JobStep::AOn, JobStep::AOff};
    std::vector<JobStep> missing;
    // Each step appears in order: a done step as its name, " 済 " and more; any other as exactly
    // its name and " 未", collected as missing.
    for (std::size_t i = 0; i < kJobStepCount; ++i) {
        const auto step = static_cast<JobStep>(i);
        const std::string name(StepName(step));
        if (std::find(done.begin(), done.end(), step) != done.end()) {
            EXPECT_TRUE(shown[i].starts_with(name + " 済 ")) << shown[i];
        } else {
            EXPECT_EQ(shown[i], name + " 未");
            missing.push_back(step);
        }
    }

    this->Boxes().clear();
    // Ending names the job and the steps it misses, and then no checklist is shown.
    this->dialog_->ClickEndJob();
    EXPECT_EQ(ReadOpenJob().state, JobFileState::None);
    ASSERT_EQ(this->Boxes().size(), 1u);
    EXPECT_EQ(this->Boxes()[0].caption, "作業");
    EXPECT_EQ(this->Boxes()[0].text, "作業を終了しました: " + JobWords(open.job) + "\n" + MissingStepsText(missing));
    EXPECT_TRUE(this->dialog_->ChecklistShown().empty()) << "no job, no steps";
    this->ExpectIdle();
}

// A record that cannot be written (the state folder's place is taken by a file) is told
// once, and the operations go on as if it had been.
TYPED_TEST_P(OperationCases, ARecordThatCannotBeWrittenIsToldOnce)
{
    // A regular file where the state folder should be. The stream is a temporary, so it is closed
    // at the end of the statement. The old state folder is released before the new one takes its
    // place.
    std::ofstream(this->workDir_ / "taken") << "a file, not a folder";
    this->stateFolder_.reset();
    this->stateFolder_.emplace((this->workDir_ / "taken").string());
    this->dialog_->Click(ControlId::ClearMaxButton);
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, nullptr);
    this->dialog_->Click(ControlId::DeleteHistoryButton);
    this->ExpectOutcome(OutcomeKind::Done, std::nullopt, nullptr);
    // Three boxes: the clear question, the record's failure and the delete question. The second
    // record's failure is not told again.
    ASSERT_EQ(this->Boxes().size(), 3u) << "the two questions, and the record's failure once";
    EXPECT_EQ(this->Boxes()[1].caption, "作業記録");
    EXPECT_EQ(this->Boxes()[1].buttons, BoxButtons::Ok);
    EXPECT_NE(this->Boxes()[1].text.find("に書き込めませんでした: "), std::string::npos) << this->Boxes()[1].text;
    // Both erases went through although neither record could be written.
    EXPECT_EQ(this->unit_.MaxIntensity(), 0);
    EXPECT_TRUE(this->unit_.History().empty() || this->unit_.History().front().first > 79);
    this->ExpectIdle();
}

// Every TYPED_TEST_P of the suite must be named here. A test binary then instantiates the suite
// with its factory type.
REGISTER_TYPED_TEST_SUITE_P(
    OperationCases, ReadAnsweredNoTouchesNothing, ReadLoadsParametersHistoryAndLog, RefusalsAndSilenceUnderEachCaption,
    MissingPortFailsToOpen, ReadFailures, ReadWithTheLineDeadBeforeExit, TemporaryFilesThatCannotBeTakenSendNothing,
    DeletedWorkingFolderFailsAtTheFileStep, WriteWithAnEmptyListSendsNothing, WriteSendsTheStartValuesInOrderWithPauses,
    WriteFailures, WriteChecksTheRulesFirst, QuitPath, ChosenValuesAreWrittenWithoutTheStartValuesQuestion,
    RelayTestsMayRunTogetherTheBuzzerRunsAlone, TestCommandOutcomeIsNotLookedAt, ClearMaximumAndDeleteHistory,
    TestsStillRunningAreSwitchedOffWhenTheDialogEnds, ASwitchOffThatFailsKeepsTheDialogOpen,
    PcModeReleaseWithTheUnitSwitchedOffShowsNothing, ImportAndExport, FileErrorsAfterOpeningAreReported,
    EveryOperationLeavesItsRecord, TwoUnitsThroughOnePortEachJobHoldsItsOwnRecords,
    AJobFromTheMenuFollowsTheWorkAndEndsNamingWhatIsMissing, ARecordThatCannotBeWrittenIsToldOnce);

}  // namespace quivo::operations::testing
