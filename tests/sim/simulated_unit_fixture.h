// A started simulated unit with a bare client on its line, for each line the system has.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "sim/simulated_unit.h"
#include "tests/sim/tested_lines.h"

namespace quivo::sim::test {

class SimulatedUnitTest : public ::testing::Test {
protected:
    void StartOn(Line line)
    {
        line_ = line;
        ASSERT_TRUE(unit_.Start(line));
        client_ = OpenClient();
        ASSERT_TRUE(client_->IsOpen());
    }

    /// A further client on the unit's current line.
    std::unique_ptr<LineClient> OpenClient() const { return OpenLineClient(line_, unit_.DevicePath()); }

    void EnterPcMode()
    {
        ASSERT_TRUE(client_->Send("\x03"));
        ASSERT_EQ(client_->ReadAtLeast(2), "$>");
    }

    /// Sends a command and collects the answer up to its prompt.
    std::string Exchange(std::string_view command)
    {
        client_->Send(command);
        return client_->ReadUntilEndsWith(">");
    }

    SimulatedUnit unit_;
    Line line_ = DefaultLine();
    std::unique_ptr<LineClient> client_;
};

/// The same cases on every line: instantiate with ValuesIn(TestedLines()) and LineTestName.
class UnitOnLineTest : public SimulatedUnitTest, public ::testing::WithParamInterface<Line> {
protected:
    void SetUp() override { StartOn(GetParam()); }
};

inline std::string LineTestName(const ::testing::TestParamInfo<Line>& info)
{
    return LineName(info.param);
}

/// A table of cases on every line: instantiate with Combine(ValuesIn(TestedLines()),
/// Values(cases...)) and CaseTestName; each case has a `name`.
template <class Case>
class UnitCaseTest : public SimulatedUnitTest, public ::testing::WithParamInterface<std::tuple<Line, Case>> {
protected:
    void SetUp() override { StartOn(std::get<0>(this->GetParam())); }
    const Case& TestCase() const { return std::get<1>(this->GetParam()); }
};

template <class Case>
std::string CaseTestName(const ::testing::TestParamInfo<std::tuple<Line, Case>>& info)
{
    return LineName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

}  // namespace quivo::sim::test
