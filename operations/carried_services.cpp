// A front-end's services as seen from an operation that runs off the front-end's thread.
#include "operations/carried_services.h"

namespace quivo::operations {
namespace {

class CarriedNotice final : public WaitNotice {
public:
    CarriedNotice(std::unique_ptr<WaitNotice> target, CallCarrier carry)
        : t_(std::move(target)), carry_(std::move(carry))
    {}
    ~CarriedNotice() override
    {
        Carried(carry_, [this] { t_.reset(); });
    }
    bool Create() override
    {
        return Carried(carry_, [this] { return t_->Create(); });
    }
    void End() override
    {
        Carried(carry_, [this] { t_->End(); });
    }

private:
    std::unique_ptr<WaitNotice> t_;
    CallCarrier carry_;
};

}  // namespace

std::unique_ptr<WaitNotice> CarriedNotices::Make()
{
    return std::make_unique<CarriedNotice>(Carried(carry_, [this] { return t_.Make(); }), carry_);
}

}  // namespace quivo::operations
