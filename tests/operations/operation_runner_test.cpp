// The runner that carries an operation's calls to its front-end's thread, on a fake front-end
// whose thread is the test's own: the operation's questions and effects in its order, every
// service reached on the front-end's thread alone, the user's input held back while the
// operation runs, and the program's stop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "link/serial_port.h"
#include "operations/carried_services.h"
#include "operations/operation_runner.h"
#include "panel/headless_panel.h"
#include "panel/panel_settings.h"
#include "panel/start_state.h"

namespace quivo::operations {
namespace {

using namespace std::chrono_literals;

// What happened, in order: the front-end's own steps, its services' calls and the operation's
// notes. Written from both threads; the runner's order makes the sequence one.
class Log {
public:
    // Takes the lock because the worker thread and the front-end's thread both add entries, and
    // the single vector must stay one ordered sequence.
    void Add(std::string entry)
    {
        const std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }
    // Returns a copy taken under the lock, so a test compares a fixed snapshot rather than a
    // vector another thread may still be growing.
    std::vector<std::string> Entries() const
    {
        const std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    // Mutable so that the const Entries can still lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

// Logs only a box's text, then runs onShow, then answers. Ok-only boxes answer Ok without taking a
// scripted answer. Any other box takes the front of answers, or Yes once the script is empty.
class LoggedBoxes final : public MessageBoxes {
public:
    explicit LoggedBoxes(Log& log) : log_(log) {}
    BoxAnswer Show(const std::string& text, const std::string&, BoxButtons buttons) override
    {
        log_.Add("box " + text);
        if (onShow)
            onShow();
        if (buttons == BoxButtons::Ok)
            return BoxAnswer::Ok;
        // Example: with answers {No, Yes}, the first question gets No, the second gets Yes, and a
        // third would get the default Yes.
        const BoxAnswer answer = answers.empty() ? BoxAnswer::Yes : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    std::deque<BoxAnswer> answers;
    std::function<void()> onShow;

private:
    Log& log_;
};

// Never cancels. It always picks "chosen.html" in the request's start folder, so with the runner's
// "/start/" the operation gets "/start/chosen.html".
class LoggedFiles final : public FileChooser {
public:
    explicit LoggedFiles(Log& log) : log_(log) {}
    std::optional<std::string> Choose(const FileDialogRequest& request) override
    {
        log_.Add("file " + request.title);
        return request.startFolder + "chosen.html";
    }

private:
    Log& log_;
};

class LoggedNotice final : public WaitNotice {
public:
    explicit LoggedNotice(Log& log) : log_(log) {}
    // Logging in the destructor lets the log show when the operation drops its notice, separate
    // from End.
    ~LoggedNotice() override { log_.Add("notice gone"); }
    bool Create() override
    {
        log_.Add("notice shown");
        return true;
    }
    void End() override { log_.Add("notice ended"); }

private:
    Log& log_;
};

class LoggedNotices final : public WaitNotices {
public:
    explicit LoggedNotices(Log& log) : log_(log) {}
    // "notice made" is logged before the notice exists, so the expected order is made, then shown
    // once the operation calls Create.
    std::unique_ptr<WaitNotice> Make() override
    {
        log_.Add("notice made");
        return std::make_unique<LoggedNotice>(log_);
    }

private:
    Log& log_;
};

class LoggedForm final : public ReportTextsDialog {
public:
    explicit LoggedForm(Log& log) : log_(log) {}
    // Ignores the texts it is handed and always returns fixed texts, so the case can log "site
    // site".
    std::optional<ReportTexts> Ask(const ReportTexts&) override
    {
        log_.Add("form");
        return ReportTexts{.site = "site", .place = "place", .technician = "technician", .note = "note"};
    }

private:
    Log& log_;
};

class LoggedJobForm final : public JobDetailsDialog {
public:
    explicit LoggedJobForm(Log& log) : log_(log) {}
    // Sets only the serial and leaves the other details at their defaults; the case logs "serial
    // TX-1".
    std::optional<JobDetails> Ask() override
    {
        log_.Add("job form");
        JobDetails details;
        details.serial = "TX-1";
        return details;
    }

private:
    Log& log_;
};

class LoggedBrowser final : public BrowserOpener {
public:
    explicit LoggedBrowser(Log& log) : log_(log) {}
    bool Open(const std::string& path) override
    {
        log_.Add("browser " + path);
        return true;
    }

private:
    Log& log_;
};

// Keeps the source of the values it was opened over.
class KeptPreview final : public PreviewOpener {
public:
    // Keeps the callable rather than calling it, so the preview test can ask it for values again
    // after the controls change.
    void Open(SettingsSource settings) override { source = std::move(settings); }
    SettingsSource source;
};

// A front-end whose thread is the one that made it. Its services are reached through
// checkers that count every call made on another thread; Carry hands a call to ServeUntil,
// which runs the calls handed to it until it is done, and gives up after a generous limit.
class FakeFrontEnd final : public FrontEnd {
public:
    // A null stop stands for a front-end whose program takes no stop request; ProgramStopRequest
    // hands it out unchanged.
    explicit FakeFrontEnd(const StopRequest* stop) : stop_(stop) {}

    panel::Panel& Controls() override { return panel_; }
    // Each getter except Preview returns a carried wrapper around a logged service. That way every
    // call the operation makes passes through a Checker and is counted if it arrives off this
    // thread.
    MessageBoxes& Boxes() override { return checkedBoxes_; }
    FileChooser& Files() override { return checkedFiles_; }
    WaitNotices& Notices() override { return checkedNotices_; }
    ReportTextsDialog& ReportForm() override { return checkedForm_; }
    JobDetailsDialog& JobForm() override { return checkedJobForm_; }
    BrowserOpener& Browser() override { return checkedBrowser_; }
    PreviewOpener& Preview() override { return preview; }

    // Runs the call at once when already on the front-end's thread. Queuing it instead would leave
    // this thread waiting for a call that only it can serve.
    void Carry(const std::function<void()>& call) override
    {
        if (OnThread()) {
            call();
            return;
        }
        std::unique_lock lock(mutex_);
        // The record lives on the caller's stack and points at the caller's call. Both stay valid
        // because this thread blocks until the call has run or ServeUntil has given up.
        Handed handed{&call};
        handed_.push_back(&handed);
        changed_.notify_all();
        changed_.wait(lock, [&] { return handed.ran || gaveUp_; });
    }

    // Runs on the front-end's thread, serving handed calls one at a time until done() holds. If
    // nothing arrives for 20 s, it records a failure and sets gaveUp_ so any blocked Carry returns
    // instead of hanging the test.
    void ServeUntil(const std::function<bool()>& done) override
    {
        log.Add("serve");
        std::unique_lock lock(mutex_);
        while (!done()) {
            if (!changed_.wait_for(lock, 20s, [this] { return !handed_.empty(); })) {
                ADD_FAILURE() << "the worker carried no call for 20 s, and nothing ended the wait";
                gaveUp_ = true;
                changed_.notify_all();
                return;
            }
            // First in, first out, so calls run in the order the worker handed them, which is the
            // order the expected logs check.
            Handed* next = handed_.front();
            handed_.pop_front();
            // The lock is dropped while the call runs, so code run inside it never waits on a
            // mutex this thread already holds.
            lock.unlock();
            (*next->call)();
            lock.lock();
            // Marked under the lock before notifying, so the waiting Carry's predicate sees ran as
            // true when it wakes.
            next->ran = true;
            changed_.notify_all();
        }
    }

    void HoldInput(bool held) override
    {
        // Kept in a field so the tests can read whether input is held from inside a box and after
        // the run.
        inputHeld = held;
        log.Add(held ? "hold" : "release");
    }

    const StopRequest* ProgramStopRequest() const override { return stop_; }
    // In the expected logs this appears only in the case where the operation requested the stop,
    // and only after "after".
    void EndAfterStop() override { log.Add("end after stop"); }
    void AfterOperation() override { log.Add("after"); }

    // thread_ is taken when the fake is built, so whichever thread constructs it counts as the
    // front-end's thread.
    bool OnThread() const { return std::this_thread::get_id() == thread_; }

    Log log;
    bool inputHeld = false;
    // Atomic because a Checker may increment it from the worker thread.
    std::atomic<int> callsOffThread{0};
    // Public so a test can script answers and onShow. The operation only reaches it through
    // checkedBoxes_.
    LoggedBoxes boxes{log};
    KeptPreview preview;

private:
    struct Handed {
        const std::function<void()>* call;
        bool ran = false;
    };

    // Counts a call made off the front-end's thread, and makes it all the same.
    CallCarrier Checker()
    {
        // Still makes the call after counting it, so a wrongly threaded call does not hang the
        // run. The tests then require the count to be zero.
        return [this](const std::function<void()>& call) {
            if (!OnThread())
                ++callsOffThread;
            call();
        };
    }

    const std::thread::id thread_ = std::this_thread::get_id();
    panel::HeadlessPanel headlessPanel_;
    const StopRequest* stop_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Handed*> handed_;
    bool gaveUp_ = false;

    // Each wrapper is declared after the service it wraps, so the wrapped object is already
    // constructed when the wrapper is built.
    CarriedPanel panel_{headlessPanel_, Checker()};
    CarriedBoxes checkedBoxes_{boxes, Checker()};
    LoggedFiles files_{log};
    CarriedFiles checkedFiles_{files_, Checker()};
    LoggedNotices notices_{log};
    CarriedNotices checkedNotices_{notices_, Checker()};
    LoggedForm form_{log};
    CarriedReportForm checkedForm_{form_, Checker()};
    LoggedJobForm jobForm_{log};
    CarriedJobForm checkedJobForm_{jobForm_, Checker()};
    LoggedBrowser browser_{log};
    CarriedBrowser checkedBrowser_{browser_, Checker()};
};

// Turns an answer into the word the expected logs use; any value outside the four named answers
// yields "?".
const char* AnswerWord(BoxAnswer answer)
{
    switch (answer) {
    case BoxAnswer::Ok:
        return "Ok";
    case BoxAnswer::Yes:
        return "Yes";
    case BoxAnswer::No:
        return "No";
    case BoxAnswer::Cancel:
        return "Cancel";
    }
    return "?";
}

// The operation is handed the stop as well, so a case can request it partway through the run and
// check what follows.
struct RunnerCase {
    const char* name;
    bool stoppable;                  // the front-end's program takes a stop request
    std::vector<BoxAnswer> answers;  // the user's, to the questions in order
    std::function<void(DialogContext&, Log&, StopRequest&)> operation;
    std::vector<std::string> expected;
};

TEST(OperationRunner, CarriesEveryCallToTheFrontEndsThreadInTheOperationsOrder)
{
    // Logs the answer on the worker, so the log shows the front-end's answer carried back to the
    // operation.
    const auto question = [](DialogContext& context, Log& log, const char* text) {
        log.Add(std::string("answer ") +
                AnswerWord(context.boxes.Ask(QuestionKind::Confirm, text, "", BoxButtons::YesNo)));
    };
    const std::vector<RunnerCase> cases = {
        {"every service, the answers carried back",
         false,
         {BoxAnswer::Yes},
         [&](DialogContext& context, Log& log, StopRequest&) {
             question(context, log, "go?");
             std::unique_ptr<WaitNotice> notice = context.notices.Make();
             notice->Create();
             context.unit.ShowHistoryDeleted();
             // The start directory is the "/start/" given to the runner, so this logs "chose
             // /start/chosen.html".
             log.Add("chose " + context.files.Choose({FileDialogKind::Save, "save", context.startDirectory}).value());
             log.Add("site " + context.reportForm->Ask({})->site);
             log.Add("serial " + context.jobForm->Ask()->serial);
             context.browser->Open("page.html");
             notice->End();
             // Destroying the notice here puts "notice gone" after "notice ended" and before the
             // final box.
             notice.reset();
             context.boxes.Show("done", "", BoxButtons::Ok);
         },
         {"hold", "serve", "box go?", "answer Yes", "notice made", "notice shown", "file save",
          "chose /start/chosen.html", "form", "site site", "job form", "serial TX-1", "browser page.html",
          "notice ended", "notice gone", "box done", "release", "after"}},
        {"a No steers what follows",
         false,
         {BoxAnswer::No, BoxAnswer::Yes},
         [&](DialogContext& context, Log& log, StopRequest&) {
             // The script answers this No and the next Yes, which shows each question takes its
             // own answer in order.
             question(context, log, "first?");
             question(context, log, "second?");
         },
         {"hold", "serve", "box first?", "answer No", "box second?", "answer Yes", "release", "after"}},
        {"a front-end without a stop shows every box and is not ended",
         false,
         {},
         [&](DialogContext& context, Log& log, StopRequest&) {
             // Logged after a carried call, so that the front-end's thread is serving by then.
             context.boxes.Show("told", "", BoxButtons::Ok);
             log.Add(context.stop == nullptr ? "no stop" : "a stop");
         },
         {"hold", "serve", "box told", "no stop", "release", "after"}},
        {"after the program's stop no box is shown, a question is No, the dialog ends after",
         true,
         {BoxAnswer::Yes},
         [&](DialogContext& context, Log& log, StopRequest& stop) {
             context.boxes.Show("before", "", BoxButtons::Ok);
             // After this request, the expected log shows the next question answered No with no
             // box, the "stop notice" box never shown, and "end after stop" logged last.
             stop.Request(15);
             log.Add(context.stop != nullptr && context.stop->Requested() ? "stopped" : "not stopped");
             question(context, log, "after?");
             context.boxes.Show("stop notice", "", BoxButtons::Ok);
         },
         {"hold", "serve", "box before", "stopped", "answer No", "release", "after", "end after stop"}},
        {"a stoppable front-end without a stop is not ended",
         true,
         {BoxAnswer::Yes},
         [&](DialogContext& context, Log& log, StopRequest&) { question(context, log, "go?"); },
         {"hold", "serve", "box go?", "answer Yes", "release", "after"}},
    };
    for (const RunnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        StopRequest stop;
        // Only stoppable cases hand the front-end the stop, so the other cases see a null
        // context.stop.
        FakeFrontEnd frontEnd(c.stoppable ? &stop : nullptr);
        frontEnd.boxes.answers.assign(c.answers.begin(), c.answers.end());
        link::SerialPort port;
        OperationRunner runner(frontEnd, port, "/start/", nullptr);
        std::thread::id operationThread;
        // The runner runs the operation on a worker thread while this thread serves the carried
        // calls. The operation records its thread id so the test can prove it ran elsewhere.
        const bool ran = runner.Run([&](DialogContext& context) {
            operationThread = std::this_thread::get_id();
            c.operation(context, frontEnd.log, stop);
        });

        EXPECT_TRUE(ran);
        EXPECT_EQ(frontEnd.log.Entries(), c.expected);
        EXPECT_NE(operationThread, std::this_thread::get_id()) << "the operation runs on a worker";
        EXPECT_EQ(frontEnd.callsOffThread.load(), 0) << "every service was called on the front-end's thread";
        EXPECT_FALSE(frontEnd.inputHeld);
    }
}

// A click that reaches a handler while an operation runs (the input is held back, but a
// message sent by another program still arrives) finds the run under way and runs nothing.
TEST(OperationRunner, HoldsInputBackAndRunsNothingElseWhileAnOperationRuns)
{
    FakeFrontEnd frontEnd(nullptr);
    link::SerialPort port;
    OperationRunner runner(frontEnd, port, "/start/", nullptr);
    bool secondRan = false;
    // Runs on the front-end's thread while the first operation's box is up. It stands for a
    // message that still arrives while input is held, and tries to start a second run.
    frontEnd.boxes.onShow = [&] {
        frontEnd.log.Add(frontEnd.inputHeld ? "input held" : "input open");
        const bool ran = runner.Run([&](DialogContext&) { secondRan = true; });
        frontEnd.log.Add(ran ? "second ran" : "second refused");
    };

    EXPECT_TRUE(runner.Run([](DialogContext& context) { context.boxes.Show("running", "", BoxButtons::Ok); }));

    EXPECT_FALSE(secondRan);
    EXPECT_EQ(frontEnd.log.Entries(), (std::vector<std::string>{"hold", "serve", "box running", "input held",
                                                                "second refused", "release", "after"}));
    // Cleared so the next run cannot trigger yet another nested Run from a box.
    frontEnd.boxes.onShow = nullptr;
    EXPECT_TRUE(runner.Run([&](DialogContext&) { secondRan = true; })) << "the runner takes the next one";
    EXPECT_TRUE(secondRan);
}

// The preview window reads no controls: the core hands it the values the controls hold now.
TEST(OperationRunner, ThePreviewIsOpenedOverTheControlsValues)
{
    FakeFrontEnd frontEnd(nullptr);
    // Puts the controls in their start state, so the values the preview first reads are known.
    panel::ApplyStartState(frontEnd.Controls());
    OpenPreview(frontEnd);
    ASSERT_TRUE(frontEnd.preview.source);
    // Calling the kept source reads the controls as they are at that moment.
    const settings::SettingsValues start = frontEnd.preview.source();
    EXPECT_EQ(start, panel::SettingsOnPanel(frontEnd.Controls()));
    // Changing one selection must change the values that the kept source reports.
    frontEnd.Controls().SetSelection(res::ControlId::AIntensityList, 0);
    EXPECT_NE(frontEnd.preview.source(), start) << "asked anew each time";
    EXPECT_EQ(frontEnd.preview.source(), panel::SettingsOnPanel(frontEnd.Controls()));
}

}  // namespace
}  // namespace quivo::operations
