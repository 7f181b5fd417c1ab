// The panel interface: how the core reads and changes the main dialog's controls.
// QtPanel (ui/qt) implements it over the Qt dialog's widgets, Win32Panel (ui/win32) over
// the native dialog's controls, HeadlessPanel in memory for quivo-cli and the tests, and
// the operations' CarriedPanel (operations/carried_services.h) carries each call to the
// front-end's thread for an operation that runs off it.
// All keep the same semantics, so every rule of the core runs the same on each.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "res/control_id.h"

namespace quivo::panel {

class Panel {
public:
    virtual ~Panel() = default;

    /// Check box state: 1 ticked, 0 not ticked.
    virtual int Checked(res::ControlId box) const = 0;
    virtual void SetChecked(res::ControlId box, bool ticked) = 0;

    /// Selected position of a drop-down list, -1 when nothing is selected.
    virtual int Selection(res::ControlId list) const = 0;
    /// Selects a position; a position the list does not have leaves it with no selection (-1).
    virtual void SetSelection(res::ControlId list, int position) = 0;

    /// Position of a spin control: the integer its attached edit field holds.
    virtual std::int32_t SpinPosition(res::ControlId spin) const = 0;
    /// Sets a spin's position, which it writes into its field as a plain integer.
    /// A position outside the spin's range is limited to that range.
    virtual void SetSpinPosition(res::ControlId spin, std::int32_t position) = 0;

    virtual bool Enabled(res::ControlId control) const = 0;
    virtual void SetEnabled(res::ControlId control, bool enabled) = 0;

    /// Window text (UTF-8): the port list's current entry, an edit field's text.
    virtual std::string Text(res::ControlId control) const = 0;
    virtual void SetText(res::ControlId control, const std::string& text) = 0;

    /// Entries of a drop-down list whose items change at run time (the port list).
    virtual std::vector<std::string> Items(res::ControlId list) const = 0;
    /// Replaces a list's entries; the list is left with no selection.
    virtual void SetItems(res::ControlId list, const std::vector<std::string>& items) = 0;
    /// What is known of each entry (a port's device), one per entry, "" for none: the list
    /// shows it beside the entry in its drop-down and the selected entry's as its tooltip,
    /// while the entries' texts, and so the list's text, stay as they are. SetItems clears them.
    virtual std::vector<std::string> ItemDescriptions(res::ControlId list) const = 0;
    virtual void SetItemDescriptions(res::ControlId list, const std::vector<std::string>& descriptions) = 0;

    /// Rows of a report-style list (the history list), each a vector of cell texts.
    virtual std::vector<std::vector<std::string>> Rows(res::ControlId list) const = 0;
    virtual void DeleteAllRows(res::ControlId list) = 0;
    virtual void AppendRow(res::ControlId list, const std::vector<std::string>& cells) = 0;
};

/// Enables or disables each of `controls`, in that order.
inline void EnableControls(Panel& panel, std::initializer_list<res::ControlId> controls, bool enabled)
{
    for (res::ControlId control : controls)
        panel.SetEnabled(control, enabled);
}

}  // namespace quivo::panel
