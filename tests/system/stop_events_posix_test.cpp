// Stop requests on POSIX: each of the three signals gives its number as the reason, and
// one the starting program ignored stays ignored.
#include "platform/process/stop_events.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>

namespace quivo::platform {
namespace {

std::atomic<int> reason{0};

void Record(int why)
{
    reason.store(why);
}

TEST(StopEvents, EachSignalIsAStopWithItsNumber)
{
    ASSERT_EQ(CatchStopEvents(Record), 0);
    for (int signo : {SIGINT, SIGTERM, SIGHUP}) {
        reason.store(0);
        ASSERT_EQ(::raise(signo), 0);
        EXPECT_EQ(reason.load(), signo);
    }
}

// nohup and a shell's background jobs start programs with these ignored.
TEST(StopEvents, ASignalIgnoredAtStartStaysIgnored)
{
    ::signal(SIGHUP, SIG_IGN);
    ASSERT_EQ(CatchStopEvents(Record), 0);
    reason.store(0);
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_EQ(reason.load(), 0);
    ASSERT_EQ(::raise(SIGINT), 0);
    EXPECT_EQ(reason.load(), SIGINT);
}

// A signal blocked by the starting program and already pending arrives once the handlers
// are in place, instead of never.
TEST(StopEvents, ASignalPendingUnderAnInheritedMaskArrives)
{
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, nullptr), 0);
    ASSERT_EQ(::raise(SIGTERM), 0);
    reason.store(0);
    ASSERT_EQ(CatchStopEvents(Record), 0);
    EXPECT_EQ(reason.load(), SIGTERM);
}

}  // namespace
}  // namespace quivo::platform
