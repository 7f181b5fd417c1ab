// A wait notice without a screen: it keeps the same owner rules as the dialog's notice.
#pragma once

#include "operations/wait_notice.h"

namespace quivo::operations {

/// The owner's enabled state and whether a notice is on screen, as a headless dialog keeps them.
struct HeadlessWindowState {
    bool ownerEnabled = true;
    bool noticeVisible = false;
};

class HeadlessWaitNotices : public WaitNotices {
public:
    explicit HeadlessWaitNotices(HeadlessWindowState& state) : state_(state) {}
    std::unique_ptr<WaitNotice> Make() override;

private:
    HeadlessWindowState& state_;
};

}  // namespace quivo::operations
