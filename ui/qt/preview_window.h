// The preview window "動作図": what the panel's current values would do in an earthquake,
// for a course chosen from a list. It follows every change of the panel and never talks to
// the unit.
#pragma once

#include <QDialog>

#include "panel/panel.h"

class QLabel;
class QListWidget;

namespace quivo::ui {

class PreviewView;

/// A window beside the main dialog, not modal. UI thread only.
class CPreviewDlg : public QDialog {
    Q_OBJECT

public:
    /// Shows the preview of `panel`, whose controls are the children of `dialog`; redraws
    /// whenever one of them changes.
    CPreviewDlg(QWidget& dialog, const panel::Panel& panel);

    /// Draws the preview anew for the panel and the chosen course.
    void Refresh();

    QListWidget& Courses() const { return *m_courses; }
    const PreviewView& View() const { return *m_view; }
    /// Why the panel's values give no preview; empty while the picture shows.
    QString Fault() const;

private:
    const panel::Panel& m_panel;
    QListWidget* m_courses = nullptr;
    QLabel* m_fault = nullptr;
    PreviewView* m_view = nullptr;
};

/// Opens the dialog's preview window, or brings the open one forward.
CPreviewDlg& ShowPreviewWindow(QWidget& dialog, const panel::Panel& panel);

}  // namespace quivo::ui
