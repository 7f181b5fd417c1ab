// The preview window "動作図": what the dialog's current values would do in an earthquake,
// for a shaking chosen from a list: the built-in ones, and the strong-motion records the user
// opens. It follows the dialog's values and never talks to the unit.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "operations/preview_opener.h"
#include "preview/course_list.h"
#include "preview/panel_preview.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// A window owned by the main dialog, not modal; it goes with its owner. UI thread only.
class CPreviewWindow {
public:
    /// Opens `owner`'s preview window over the values `settings` hands it, or brings the open
    /// one forward. The window fits the work area of the owner's screen.
    static CPreviewWindow& Show(HWND owner, operations::SettingsSource settings);
    /// `owner`'s preview window while it is open, else null.
    static CPreviewWindow* Of(HWND owner);

    HWND Window() const { return m_window; }
    /// The list box of the courses.
    HWND Courses() const { return m_courses; }
    /// The button 「記録を開く...」.
    HWND OpenRecordButton() const { return m_openRecord; }
    /// What the window shows: the picture, or why the values give none.
    const preview::PanelPreview& Shown() const { return m_shown; }
    /// Why the record last opened was refused; empty once one is read.
    const std::string& RecordFault() const { return m_recordFaultText; }

    /// Asks for the values and redraws when they or the course have changed since. The window
    /// does it on its timer, since a selection set by code in the dialog sends no notification.
    void Refresh();

    /// Reads the record `paths` name, adds it to the list and shows it; or says below the
    /// button why it is refused. The button asks for the files and calls this.
    bool OpenRecord(const std::vector<std::string>& paths);

private:
    CPreviewWindow(HWND owner, operations::SettingsSource settings);
    template <class Window>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ChooseRecord();
    void PlacePicture();

    operations::SettingsSource m_settings;
    preview::CourseList m_list;
    HWND m_window = nullptr;
    HWND m_courses = nullptr;
    HWND m_openRecord = nullptr;
    HWND m_recordFault = nullptr;
    HWND m_picture = nullptr;
    std::string m_recordFaultText;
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
