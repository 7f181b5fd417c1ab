// An in-memory panel with the same semantics as the dialog's widgets, for the
// command-line tool and for tests that need no screen.
#pragma once

#include <map>

#include "panel/panel.h"

namespace quivo::panel {

/// Starts as the template leaves the panel before any start-up code runs: lists hold their
/// items with no selection, boxes unticked, every control enabled, texts empty.
class HeadlessPanel : public Panel {
public:
    HeadlessPanel();

    int Checked(res::ControlId box) const override;
    void SetChecked(res::ControlId box, bool ticked) override { checked_[box] = ticked; }
    int Selection(res::ControlId list) const override;
    void SetSelection(res::ControlId list, int position) override;
    std::int32_t SpinPosition(res::ControlId spin) const override;
    void SetSpinPosition(res::ControlId spin, std::int32_t position) override;
    bool Enabled(res::ControlId control) const override;
    void SetEnabled(res::ControlId control, bool enabled) override { enabled_[control] = enabled; }
    std::string Text(res::ControlId control) const override;
    void SetText(res::ControlId control, const std::string& text) override { text_[control] = text; }
    std::vector<std::string> Items(res::ControlId list) const override;
    void SetItems(res::ControlId list, const std::vector<std::string>& items) override;
    std::vector<std::string> ItemDescriptions(res::ControlId list) const override;
    void SetItemDescriptions(res::ControlId list, const std::vector<std::string>& descriptions) override;
    std::vector<std::vector<std::string>> Rows(res::ControlId list) const override;
    void DeleteAllRows(res::ControlId list) override { rows_[list].clear(); }
    void AppendRow(res::ControlId list, const std::vector<std::string>& cells) override
    {
        rows_[list].push_back(cells);
    }

private:
    std::map<res::ControlId, bool> checked_;
    std::map<res::ControlId, int> selection_;
    std::map<res::ControlId, std::vector<std::string>> items_;
    std::map<res::ControlId, std::vector<std::string>> descriptions_;
    std::map<res::ControlId, bool> enabled_;
    std::map<res::ControlId, std::string> text_;
    std::map<res::ControlId, std::vector<std::vector<std::string>>> rows_;
};

}  // namespace quivo::panel
