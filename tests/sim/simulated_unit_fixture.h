// A started simulated unit with a raw client on its terminal.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "raw_terminal_client.h"
#include "simulated_unit.h"

namespace quivo::sim::test {

class SimulatedUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(unit_.Start());
        client_ = std::make_unique<RawTerminalClient>(unit_.DevicePath());
        ASSERT_TRUE(client_->IsOpen());
    }

    void EnterPcMode() {
        ASSERT_TRUE(client_->Send("\x03"));
        ASSERT_EQ(client_->ReadAtLeast(2), "$>");
    }

    /// Sends a command and collects the answer up to its prompt.
    std::string Exchange(std::string_view command) {
        client_->Send(command);
        return client_->ReadUntilEndsWith(">");
    }

    SimulatedUnit unit_;
    std::unique_ptr<RawTerminalClient> client_;
};

}  // namespace quivo::sim::test
