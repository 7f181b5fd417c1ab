// A wait notice without a screen.
#include "operations/headless_wait_notice.h"

namespace quivo::operations {
namespace {

class HeadlessWaitNotice : public WaitNotice {
public:
    explicit HeadlessWaitNotice(HeadlessWindowState& state) : state_(state) {}

    ~HeadlessWaitNotice() override
    {
        if (parentDisabled_)
            state_.ownerEnabled = true;
        state_.noticeVisible = false;
    }

    bool Create() override
    {
        // An owner that is already disabled belongs to someone else; leave it alone.
        if (state_.ownerEnabled) {
            state_.ownerEnabled = false;
            parentDisabled_ = true;
        }
        state_.noticeVisible = true;
        return true;
    }

    void End() override { state_.noticeVisible = false; }

private:
    HeadlessWindowState& state_;
    bool parentDisabled_ = false;
};

}  // namespace

std::unique_ptr<WaitNotice> HeadlessWaitNotices::Make()
{
    return std::make_unique<HeadlessWaitNotice>(state_);
}

}  // namespace quivo::operations
