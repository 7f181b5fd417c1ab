// The panel interface over the main dialog's real widgets.
#pragma once

#include <QWidget>

#include "panel/panel.h"
#include "ui/qt/template_widgets.h"

namespace quivo::ui {

/// Reads and changes the widgets of template 102 with the same meaning as the in-memory
/// panel: lists without a valid position show nothing (-1), spins read the integer their
/// field holds, texts are kept exactly as set while the widgets show them without line
/// feeds. None of the setters raises the user's notifications (no enabling rule runs).
/// UI thread only.
class QtPanel final : public panel::Panel {
public:
    /// `dialog` holds `controls`; a control's own enabled state is taken relative to it,
    /// so a dialog disabled as a whole (during a wait notice) leaves the panel's answers alone.
    QtPanel(QWidget& dialog, TemplateControls controls);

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

    /// The widget of a control, nullptr for an id the template does not have.
    QWidget* Control(panel::ControlId id) const;

private:
    template <class Widget>
    Widget* As(panel::ControlId id) const;

    QWidget& dialog_;
    TemplateControls controls_;
};

}  // namespace quivo::ui
