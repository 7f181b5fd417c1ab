// An in-memory panel with the same semantics as the dialog's widgets.
#include "panel/headless_panel.h"

#include <algorithm>

#include "panel/panel_template.h"
#include "settings/decimal_text.h"

namespace quivo::panel {

// A control the maps do not hold yet reads as the template leaves it: no selection, unticked,
// enabled, no text.
HeadlessPanel::HeadlessPanel()
{
    for (res::ControlId list : ListControls())
        items_[list] = ListItems(list);
}

int HeadlessPanel::Checked(res::ControlId box) const
{
    const auto found = checked_.find(box);
    return found != checked_.end() && found->second ? 1 : 0;
}

int HeadlessPanel::Selection(res::ControlId list) const
{
    const auto found = selection_.find(list);
    return found == selection_.end() ? -1 : found->second;
}

void HeadlessPanel::SetSelection(res::ControlId list, int position)
{
    const auto count = static_cast<int>(items_[list].size());
    selection_[list] = position >= 0 && position < count ? position : -1;
}

std::int32_t HeadlessPanel::SpinPosition(res::ControlId spin) const
{
    const SetTimeField* field = FieldOfSpin(spin);
    if (field == nullptr)
        return 0;
    return std::clamp(settings::ParseDecimal(Text(field->edit)), field->min, field->max);
}

void HeadlessPanel::SetSpinPosition(res::ControlId spin, std::int32_t position)
{
    const SetTimeField* field = FieldOfSpin(spin);
    if (field != nullptr)
        text_[field->edit] = std::to_string(std::clamp(position, field->min, field->max));
}

bool HeadlessPanel::Enabled(res::ControlId control) const
{
    const auto found = enabled_.find(control);
    return found == enabled_.end() || found->second;
}

std::string HeadlessPanel::Text(res::ControlId control) const
{
    const auto list = items_.find(control);
    if (list != items_.end()) {
        const int position = Selection(control);
        return position < 0 ? std::string{} : list->second[static_cast<std::size_t>(position)];
    }
    const auto found = text_.find(control);
    return found == text_.end() ? std::string{} : found->second;
}

std::vector<std::string> HeadlessPanel::Items(res::ControlId list) const
{
    const auto found = items_.find(list);
    return found == items_.end() ? std::vector<std::string>{} : found->second;
}

void HeadlessPanel::SetItems(res::ControlId list, const std::vector<std::string>& items)
{
    items_[list] = items;
    descriptions_[list].assign(items.size(), std::string{});
    selection_[list] = -1;
}

std::vector<std::string> HeadlessPanel::ItemDescriptions(res::ControlId list) const
{
    const auto found = descriptions_.find(list);
    return found == descriptions_.end() ? std::vector<std::string>(Items(list).size()) : found->second;
}

void HeadlessPanel::SetItemDescriptions(res::ControlId list, const std::vector<std::string>& descriptions)
{
    std::vector<std::string> fitted = descriptions;
    fitted.resize(Items(list).size());
    descriptions_[list] = std::move(fitted);
}

std::vector<std::vector<std::string>> HeadlessPanel::Rows(res::ControlId list) const
{
    const auto found = rows_.find(list);
    return found == rows_.end() ? std::vector<std::vector<std::string>>{} : found->second;
}

}  // namespace quivo::panel
