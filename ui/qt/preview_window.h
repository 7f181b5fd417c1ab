// The preview window "動作図": what the dialog's current values would do in an earthquake,
// for a shaking chosen from a list: the built-in ones, and the strong-motion records the user
// opens. It follows every change of the dialog's controls and never talks to the unit.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "operations/preview_opener.h"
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
    /// Shows the preview of the values `settings` hands it, asked anew whenever one of the
    /// controls of `dialog` changes.
    CPreviewDlg(QWidget& dialog, operations::SettingsSource settings);

    /// Draws the preview anew for the values and the chosen course.
    void Refresh();

    /// Reads the record `paths` name, adds it to the list and shows it; or says beside the
    /// list why it is refused. The button 「記録を開く...」 asks for the files and calls this.
    bool OpenRecord(const std::vector<std::string>& paths);

    QListWidget& Courses() const { return *m_courses; }
    QPushButton& OpenRecordButton() const { return *m_openRecord; }
    const PreviewView& View() const { return *m_view; }
    /// Why the values give no preview; empty while the picture shows.
    QString Fault() const;
    /// Why the record last opened was refused; empty once one is read.
    QString RecordFault() const;

private:
    void ChooseRecord();

    operations::SettingsSource m_settings;
    preview::CourseList m_list;
    QListWidget* m_courses = nullptr;
    QPushButton* m_openRecord = nullptr;
    QLabel* m_recordFault = nullptr;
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
