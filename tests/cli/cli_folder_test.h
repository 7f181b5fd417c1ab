// A test of quivo-cli as a process in a folder of the test's own: files put there, and the
// program run there with its output and exit status.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::test {

class CliFolderTest : public ::testing::Test {
protected:
    void SetUp() override { folder_ = FreshTestFolder(); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    /// Writes `bytes` to `name` in the test's folder and returns its path.
    std::string Put(const std::string& name, const std::string& bytes)
    {
        std::ofstream((folder_ / name).string(), std::ios::binary) << bytes;
        return (folder_ / name).string();
    }

    /// Runs quivo-cli with `arguments` in the test's folder, to its end.
    ChildResult RunCli(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), QUIVO_CLI_PROGRAM);
        ChildSetup setup;
        setup.folder = folder_.string();
        ChildProcess child;
        EXPECT_TRUE(child.Start(std::move(arguments), setup));
        return child.Finish();
    }

    /// Runs quivo-cli with `arguments` and expects it to refuse them: status 2, `message` on
    /// standard error, nothing on standard output.
    void ExpectRefused(const std::vector<std::string>& arguments, const std::string& message)
    {
        const ChildResult result = RunCli(arguments);
        EXPECT_EQ(result.exit, 2) << message;
        EXPECT_TRUE(Contains(result.err, message)) << result.err;
        EXPECT_EQ(result.out, "");
    }

    std::filesystem::path folder_;
};

}  // namespace quivo::test
