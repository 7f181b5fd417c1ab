// The fixture of the command tests run inside the test process: a simulated unit, a folder
// of each test's own made current with the work record in it, and the tool's two output
// streams.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/run_command.h"
#include "sim/simulated_unit.h"
#include "tests/cli/cli_test_support.h"
#include "tests/support/state_folder.h"

namespace quivo::cli {

class CliCommands : public ::testing::Test {
protected:
    // Each test in a folder of its own: runs in one folder share their temporary files, and
    // a second run there waits for nobody but fails.
    void SetUp() override
    {
        home_ = std::filesystem::current_path();
        dir_ = test::FreshTestFolder();
        std::filesystem::current_path(dir_);
        // A record of the test's own: the tests run side by side, and on Windows each one's
        // unit is on the same port name (SIM1), so a report would take another test's read
        // of the port for the beginning of its job.
        state_.emplace((dir_ / "state").string());
        ASSERT_TRUE(unit_.Start());
        unit_.SetParameter("ART", 7706);  // 60 s 200 ms: other than the start value
        unit_.SetMaxIntensity(45);
        unit_.SetHistory({{45, 5}});
    }

    int Run(std::vector<std::string> argv, const Terminal& terminal = {})
    {
        argv.push_back("--port");
        argv.push_back(unit_.DevicePath());
        return RunWithoutPort(std::move(argv), terminal);
    }

    /// For a command whose -p picks records instead of a unit (log).
    int RunWithoutPort(const std::vector<std::string>& argv, const Terminal& terminal = {})
    {
        std::string error;
        const auto options = ParseCliOptions(argv, error);
        EXPECT_TRUE(options) << error;
        out_.str("");
        status_.str("");
        return RunCommand(*options, {out_, [] { return 0; }}, status_, nullptr, terminal);
    }

    void TearDown() override
    {
        std::filesystem::current_path(home_);
        state_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path home_;
    std::filesystem::path dir_;
    std::optional<quivo::testing::ScratchStateFolder> state_;
    sim::SimulatedUnit unit_;
    std::ostringstream out_;
    std::ostringstream status_;
};

}  // namespace quivo::cli
