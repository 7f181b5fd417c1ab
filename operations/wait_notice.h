// The wait notice "しばらくお待ちください..." shown while a read or a write talks to the unit.
#pragma once

#include <memory>

namespace quivo::operations {

/// One notice's life: Create shows it and disables the main dialog (if it was enabled),
/// End hides it, destruction enables the main dialog again if Create disabled it.
class WaitNotice {
public:
    virtual ~WaitNotice() = default;
    virtual bool Create() = 0;
    virtual void End() = 0;
};

class WaitNotices {
public:
    virtual ~WaitNotices() = default;
    /// A new notice, constructed but not yet shown.
    virtual std::unique_ptr<WaitNotice> Make() = 0;
};

}  // namespace quivo::operations
