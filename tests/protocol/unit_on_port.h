// A started simulated unit with the port open on its terminal, each test in a directory of
// its own for the communication log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "link/serial_port.h"
#include "protocol/comm_log.h"
#include "protocol/command_exchange.h"
#include "sim/simulated_unit.h"

namespace quivo::protocol {

class UnitOnPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log lies in the current directory, which tests running in parallel share.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path own = std::string(test->test_suite_name()) + "." + test->name();
        std::filesystem::create_directories(own);
        std::filesystem::current_path(own);
        std::filesystem::remove(kCommLogName);
        ASSERT_TRUE(unit.Start());
        ASSERT_TRUE(port.OpenPort(platform::PortConfig{.portName = unit.DevicePath()}));
    }

    void TearDown() override
    {
        port.ClosePort();
        std::filesystem::current_path("..");
    }

    void EnterPcModeFirst() { ASSERT_EQ(EnterPcMode(port, false), PcModeEntry::Entered); }

    static std::string LogContents()
    {
        std::ifstream log(kCommLogName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(log), {});
    }

    static void WriteLog(const std::string& text) { std::ofstream(kCommLogName, std::ios::binary) << text; }

    sim::SimulatedUnit unit;
    link::SerialPort port;
};

}  // namespace quivo::protocol
