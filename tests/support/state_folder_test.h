// A test in a scratch folder of its own whose state folder lies in it, so that the work record
// and the open job are the test's own and never the user's.
#pragma once

#include <optional>
#include <string>

#include "tests/support/scratch_folder_test.h"
#include "tests/support/state_folder.h"

namespace quivo::testing {

class StateFolderTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        const std::u8string base = (dir_ / "state").u8string();
        state_.emplace(std::string(base.begin(), base.end()));
    }
    void TearDown() override
    {
        state_.reset();
        ScratchFolderTest::TearDown();
    }

    std::optional<ScratchStateFolder> state_;
};

}  // namespace quivo::testing
