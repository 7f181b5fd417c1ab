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

    int Checked(ControlId box) const override;
    void SetChecked(ControlId box, bool ticked) override { checked_[box] = ticked; }
    int Selection(ControlId list) const override;
    void SetSelection(ControlId list, int position) override;
    std::int32_t SpinPosition(ControlId spin) const override;
    void SetSpinPosition(ControlId spin, std::int32_t position) override;
    bool Enabled(ControlId control) const override;
    void SetEnabled(ControlId control, bool enabled) override { enabled_[control] = enabled; }
    std::string Text(ControlId control) const override;
    void SetText(ControlId control, const std::string& text) override { text_[control] = text; }
    std::vector<std::string> Items(ControlId list) const override;
    void SetItems(ControlId list, const std::vector<std::string>& items) override;
    std::vector<std::string> ItemDescriptions(ControlId list) const override;
    void SetItemDescriptions(ControlId list, const std::vector<std::string>& descriptions) override;
    std::vector<std::vector<std::string>> Rows(ControlId list) const override;
    void DeleteAllRows(ControlId list) override { rows_[list].clear(); }
    void AppendRow(ControlId list, const std::vector<std::string>& cells) override { rows_[list].push_back(cells); }

private:
    std::map<ControlId, bool> checked_;
    std::map<ControlId, int> selection_;
    std::map<ControlId, std::vector<std::string>> items_;
    std::map<ControlId, std::vector<std::string>> descriptions_;
    std::map<ControlId, bool> enabled_;
    std::map<ControlId, std::string> text_;
    std::map<ControlId, std::vector<std::vector<std::string>>> rows_;
};

}  // namespace quivo::panel
