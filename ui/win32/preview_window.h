// The preview window "動作図": what the dialog's current values would do in an earthquake,
// for a course chosen from a list. It follows the dialog's values and never talks to the unit.
#pragma once

#include <windows.h>

#include "operations/preview_opener.h"
#include "preview/panel_preview.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// A window owned by the main dialog, not modal; it goes with its owner. UI thread only.
class CPreviewWindow {
public:
    /// Opens `owner`'s preview window over the values `settings` hands it, or brings the open
    /// one forward.
    static CPreviewWindow& Show(HWND owner, operations::SettingsSource settings);
    /// `owner`'s preview window while it is open, else null.
    static CPreviewWindow* Of(HWND owner);

    HWND Window() const { return m_window; }
    /// The list box of the courses.
    HWND Courses() const { return m_courses; }
    /// What the window shows: the picture, or why the values give none.
    const preview::PanelPreview& Shown() const { return m_shown; }

    /// Asks for the values and redraws when they or the course have changed since. The window
    /// does it on its timer, since a selection set by code in the dialog sends no notification.
    void Refresh();

private:
    CPreviewWindow(HWND owner, operations::SettingsSource settings);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();

    operations::SettingsSource m_settings;
    HWND m_window = nullptr;
    HWND m_courses = nullptr;
    settings::SettingsValues m_values{};
    int m_course = -1;
    preview::PanelPreview m_shown;
};

/// The preview window of one dialog, as the core opens it.
class PreviewWindowOpener final : public operations::PreviewOpener {
public:
    /// The owner's window is taken at each opening, so that the opener can be made before it.
    explicit PreviewWindowOpener(const TemplateDialog& owner) : owner_(owner) {}
    void Open(operations::SettingsSource settings) override;

private:
    const TemplateDialog& owner_;
};

}  // namespace quivo::ui
