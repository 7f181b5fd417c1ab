// The dialog's services as seen from an operation that runs off the dialog's thread.
#include "panel/carried_panel.h"

#include <type_traits>

namespace quivo::panel {
namespace {

// Runs `call` through `carry` and hands back what it returned.
template <class Call>
auto Carried(const CallCarrier& carry, Call&& call) -> decltype(call())
{
    if constexpr (std::is_void_v<decltype(call())>) {
        carry([&call] { call(); });
    } else {
        decltype(call()) result{};
        carry([&call, &result] { result = call(); });
        return result;
    }
}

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

int CarriedPanel::Checked(ControlId box) const
{
    return Carried(carry_, [&] { return t_.Checked(box); });
}

void CarriedPanel::SetChecked(ControlId box, bool ticked)
{
    Carried(carry_, [&] { t_.SetChecked(box, ticked); });
}

int CarriedPanel::Selection(ControlId list) const
{
    return Carried(carry_, [&] { return t_.Selection(list); });
}

void CarriedPanel::SetSelection(ControlId list, int position)
{
    Carried(carry_, [&] { t_.SetSelection(list, position); });
}

std::int32_t CarriedPanel::SpinPosition(ControlId spin) const
{
    return Carried(carry_, [&] { return t_.SpinPosition(spin); });
}

void CarriedPanel::SetSpinPosition(ControlId spin, std::int32_t position)
{
    Carried(carry_, [&] { t_.SetSpinPosition(spin, position); });
}

bool CarriedPanel::Enabled(ControlId control) const
{
    return Carried(carry_, [&] { return t_.Enabled(control); });
}

void CarriedPanel::SetEnabled(ControlId control, bool enabled)
{
    Carried(carry_, [&] { t_.SetEnabled(control, enabled); });
}

std::string CarriedPanel::Text(ControlId control) const
{
    return Carried(carry_, [&] { return t_.Text(control); });
}

void CarriedPanel::SetText(ControlId control, const std::string& text)
{
    Carried(carry_, [&] { t_.SetText(control, text); });
}

std::vector<std::string> CarriedPanel::Items(ControlId list) const
{
    return Carried(carry_, [&] { return t_.Items(list); });
}

void CarriedPanel::SetItems(ControlId list, const std::vector<std::string>& items)
{
    Carried(carry_, [&] { t_.SetItems(list, items); });
}

std::vector<std::vector<std::string>> CarriedPanel::Rows(ControlId list) const
{
    return Carried(carry_, [&] { return t_.Rows(list); });
}

void CarriedPanel::DeleteAllRows(ControlId list)
{
    Carried(carry_, [&] { t_.DeleteAllRows(list); });
}

void CarriedPanel::AppendRow(ControlId list, const std::vector<std::string>& cells)
{
    Carried(carry_, [&] { t_.AppendRow(list, cells); });
}

BoxAnswer CarriedBoxes::Show(const std::string& text, const std::string& caption, BoxButtons buttons)
{
    return Carried(carry_, [&] { return t_.Show(text, caption, buttons); });
}

std::optional<std::string> CarriedFiles::Choose(const FileDialogRequest& request)
{
    return Carried(carry_, [&] { return t_.Choose(request); });
}

std::unique_ptr<WaitNotice> CarriedNotices::Make()
{
    return std::make_unique<CarriedNotice>(Carried(carry_, [this] { return t_.Make(); }), carry_);
}

}  // namespace quivo::panel
