// The record window 「作業記録」: the user's work record newest first, filtered by job, port and
// date, and the chosen record in words below; the same words as "quivo-cli log".
#pragma once

#include <QDialog>

#include "operations/record_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace quivo::ui {

/// A window beside the main dialog, not modal; it reads the record files only when it opens and
/// when 「最新の状態に更新」 is clicked. UI thread only.
class CRecordDlg : public QDialog {
    Q_OBJECT

public:
    explicit CRecordDlg(QWidget& dialog);

    /// Opens `dialog`'s record window, or brings the open one forward; either reads the record anew.
    static CRecordDlg& Show(QWidget& dialog);

    /// Reads the record anew and lists it under the filter shown.
    void Reread();
    /// Lists the records of the job, port and date chosen; says why when the date is none.
    void ApplyFilter();

    QComboBox& Jobs() const { return *m_jobs; }
    QComboBox& Ports() const { return *m_ports; }
    QLineEdit& Date() const { return *m_date; }
    QTableWidget& List() const { return *m_list; }
    /// The chosen record in words; empty when none is chosen.
    QString Details() const;
    /// Why the record could not be read all, or why the date is refused; empty when neither.
    QString Fault() const;

private:
    void FillChoices();
    void FillList();
    void ShowChosen();

    operations::RecordView m_view;
    QComboBox* m_jobs = nullptr;
    QComboBox* m_ports = nullptr;
    QLineEdit* m_date = nullptr;
    QPushButton* m_reread = nullptr;
    QLabel* m_fault = nullptr;
    QTableWidget* m_list = nullptr;
    QLabel* m_count = nullptr;
    QPlainTextEdit* m_details = nullptr;
};

}  // namespace quivo::ui
