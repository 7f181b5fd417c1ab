// The preview window "動作図": what the dialog's current values would do in an earthquake,
// for a course chosen from a list. It follows every change of the dialog's controls and never
// talks to the unit.
#pragma once

#include <QDialog>

#include "operations/preview_opener.h"

class QLabel;
class QListWidget;

namespace quivo::ui {

class PreviewView;

/// A window beside the main dialog, not modal. UI thread only.
class CPreviewDlg : public QDialog {
    Q_OBJECT

public:
    /// Shows the preview of the values `settings` hands it, asked anew whenever one of the
    /// controls of `dialog` changes.
    CPreviewDlg(QWidget& dialog, operations::SettingsSource settings);

    /// Draws the preview anew for the values and the chosen course.
    void Refresh();

    QListWidget& Courses() const { return *m_courses; }
    const PreviewView& View() const { return *m_view; }
    /// Why the values give no preview; empty while the picture shows.
    QString Fault() const;

private:
    operations::SettingsSource m_settings;
    QListWidget* m_courses = nullptr;
    QLabel* m_fault = nullptr;
    PreviewView* m_view = nullptr;
};

/// The preview window of one dialog, as the core opens it.
class PreviewWindowOpener final : public operations::PreviewOpener {
public:
    explicit PreviewWindowOpener(QWidget& dialog) : dialog_(dialog) {}
    /// Opens the dialog's preview window, or brings the open one forward.
    void Open(operations::SettingsSource settings) override;

private:
    QWidget& dialog_;
};

}  // namespace quivo::ui
