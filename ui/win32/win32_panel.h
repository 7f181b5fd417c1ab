// The panel interface over the main dialog's real controls.
#pragma once

#include <windows.h>

#include <map>

#include "panel/panel.h"

namespace quivo::ui {

/// Reads and changes the controls of template 102 with the same meaning as the in-memory
/// panel: a list without a valid position shows nothing (-1), a spin reads the integer its
/// field holds, texts read back exactly as set while the controls show them without line
/// feeds. No setter raises the user's notifications (no enabling rule runs). A control's
/// enabled state is its own, so a dialog greyed as a whole (under a wait notice,
/// greyed_controls.h) leaves the answers alone. UI thread only.
class Win32Panel final : public panel::Panel {
public:
    explicit Win32Panel(HWND dialog) : dialog_(dialog) {}

    int Checked(res::ControlId box) const override;
    void SetChecked(res::ControlId box, bool ticked) override;
    int Selection(res::ControlId list) const override;
    void SetSelection(res::ControlId list, int position) override;
    std::int32_t SpinPosition(res::ControlId spin) const override;
    void SetSpinPosition(res::ControlId spin, std::int32_t position) override;
    bool Enabled(res::ControlId control) const override;
    void SetEnabled(res::ControlId control, bool enabled) override;
    std::string Text(res::ControlId control) const override;
    void SetText(res::ControlId control, const std::string& text) override;
    std::vector<std::string> Items(res::ControlId list) const override;
    void SetItems(res::ControlId list, const std::vector<std::string>& items) override;
    std::vector<std::string> ItemDescriptions(res::ControlId list) const override;
    void SetItemDescriptions(res::ControlId list, const std::vector<std::string>& descriptions) override;
    std::vector<std::vector<std::string>> Rows(res::ControlId list) const override;
    void DeleteAllRows(res::ControlId list) override;
    void AppendRow(res::ControlId list, const std::vector<std::string>& cells) override;

    /// The control's window; null for an id the dialog does not have.
    HWND Control(res::ControlId id) const;

private:
    HWND dialog_;
    // What the core set, beside what the controls show.
    std::map<res::ControlId, std::string> exactText_;
    std::map<res::ControlId, std::vector<std::vector<std::string>>> exactRows_;
    std::map<res::ControlId, std::vector<std::string>> descriptions_;
};

}  // namespace quivo::ui
