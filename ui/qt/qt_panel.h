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

    /// The widget of a control, nullptr for an id the template does not have.
    QWidget* Control(res::ControlId id) const;

private:
    template <class Widget>
    Widget* As(res::ControlId id) const;

    QWidget& dialog_;
    TemplateControls controls_;
};

}  // namespace quivo::ui
