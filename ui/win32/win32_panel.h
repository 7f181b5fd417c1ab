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

    int Checked(panel::ControlId box) const override;
    void SetChecked(panel::ControlId box, bool ticked) override;
    int Selection(panel::ControlId list) const override;
    void SetSelection(panel::ControlId list, int position) override;
    std::int32_t SpinPosition(panel::ControlId spin) const override;
    void SetSpinPosition(panel::ControlId spin, std::int32_t position) override;
    bool Enabled(panel::ControlId control) const override;
    void SetEnabled(panel::ControlId control, bool enabled) override;
    std::string Text(panel::ControlId control) const override;
    void SetText(panel::ControlId control, const std::string& text) override;
    std::vector<std::string> Items(panel::ControlId list) const override;
    void SetItems(panel::ControlId list, const std::vector<std::string>& items) override;
    std::vector<std::string> ItemDescriptions(panel::ControlId list) const override;
    void SetItemDescriptions(panel::ControlId list, const std::vector<std::string>& descriptions) override;
    std::vector<std::vector<std::string>> Rows(panel::ControlId list) const override;
    void DeleteAllRows(panel::ControlId list) override;
    void AppendRow(panel::ControlId list, const std::vector<std::string>& cells) override;

    /// The control's window; null for an id the dialog does not have.
    HWND Control(panel::ControlId id) const;

private:
    HWND dialog_;
    // What the core set, beside what the controls show.
    std::map<panel::ControlId, std::string> exactText_;
    std::map<panel::ControlId, std::vector<std::vector<std::string>>> exactRows_;
    std::map<panel::ControlId, std::vector<std::string>> descriptions_;
};

}  // namespace quivo::ui
