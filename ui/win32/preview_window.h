// The preview window "動作図": what the panel's current values would do in an earthquake,
// for a course chosen from a list. It follows the panel and never talks to the unit.
#pragma once

#include <windows.h>

#include "panel/panel.h"
#include "preview/panel_preview.h"

namespace quivo::ui {

/// A window owned by the main dialog, not modal; it goes with its owner. UI thread only.
class CPreviewWindow {
public:
    /// Opens `owner`'s preview window for `panel` (the owner's panel, which outlives it), or
    /// brings the open one forward.
    static CPreviewWindow& Show(HWND owner, const panel::Panel& panel);

    HWND Window() const { return m_window; }
    /// The list box of the courses.
    HWND Courses() const { return m_courses; }
    /// What the window shows: the picture, or why the panel's values give none.
    const preview::PanelPreview& Shown() const { return m_shown; }

    /// Reads the panel and redraws when its values or the course have changed since. The
    /// window does it on its timer, since a selection set by code sends no notification.
    void Refresh();

private:
    CPreviewWindow(HWND owner, const panel::Panel& panel);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();

    const panel::Panel& m_panel;
    HWND m_window = nullptr;
    HWND m_courses = nullptr;
    settings::SettingsValues m_values{};
    int m_course = -1;
    preview::PanelPreview m_shown;
};

}  // namespace quivo::ui
