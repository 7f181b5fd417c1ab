// Stop requests on Windows: Ctrl-C reaches the handler as reason 2 and the program goes on.
#include "platform/process/stop_events.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace quivo::platform {
namespace {

std::atomic<int> reason{0};

void Record(int why)
{
    reason.store(why);
}

// The system calls the handler on a thread of its own, so the test waits for it.
bool ReasonArrives(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (reason.load() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return reason.load() != 0;
}

TEST(StopEvents, CtrlCIsAnInterrupt)
{
    ASSERT_EQ(CatchStopEvents(Record), 0);
    if (!::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
        // The run at a console asks for one, so that it cannot pass by skipping.
        ASSERT_EQ(std::getenv("QUIVO_REQUIRE_CONSOLE"), nullptr) << "no console, error " << ::GetLastError();
        GTEST_SKIP() << "no console to send Ctrl-C in (started with pipes), error " << ::GetLastError();
    }
    ASSERT_TRUE(ReasonArrives(std::chrono::seconds(10)));
    EXPECT_EQ(reason.load(), 2);
}

}  // namespace
}  // namespace quivo::platform
