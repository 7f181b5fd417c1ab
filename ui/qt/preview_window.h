// The preview window "動作図": what the panel's current values would do in an earthquake,
// for a shaking chosen from a list: the built-in ones, and the strong-motion records the user
// opens. It follows every change of the panel and never talks to the unit.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "panel/panel.h"
#include "preview/course_list.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quivo::ui {

class PreviewView;

/// A window beside the main dialog, not modal. UI thread only.
class CPreviewDlg : public QDialog {
    Q_OBJECT

public:
    /// Shows the preview of `panel`, whose controls are the children of `dialog`; redraws
    /// whenever one of them changes. The window fits the screen it opens on.
    CPreviewDlg(QWidget& dialog, const panel::Panel& panel);

    /// Draws the preview anew for the panel and the chosen course.
    void Refresh();

    /// Reads the record `paths` name, adds it to the list and shows it; or says beside the
    /// list why it is refused. The button 「記録を開く...」 asks for the files and calls this.
    bool OpenRecord(const std::vector<std::string>& paths);

    QListWidget& Courses() const { return *m_courses; }
    QPushButton& OpenRecordButton() const { return *m_openRecord; }
    const PreviewView& View() const { return *m_view; }
    /// Why the panel's values give no preview; empty while the picture shows.
    QString Fault() const;
    /// Why the record last opened was refused; empty once one is read.
    QString RecordFault() const;

private:
    void ChooseRecord();

    const panel::Panel& m_panel;
    preview::CourseList m_list;
    QListWidget* m_courses = nullptr;
    QPushButton* m_openRecord = nullptr;
    QLabel* m_recordFault = nullptr;
    QLabel* m_fault = nullptr;
    PreviewView* m_view = nullptr;
};

/// Opens the dialog's preview window, or brings the open one forward.
CPreviewDlg& ShowPreviewWindow(QWidget& dialog, const panel::Panel& panel);

}  // namespace quivo::ui
