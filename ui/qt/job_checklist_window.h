// The job's checklist window 「作業の状況」: the open job's steps, each 済 with its time or 未,
// beside the main dialog, and the button that ends the job.
#pragma once

#include <QWidget>

#include <functional>

#include "operations/dialog_job.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace quivo::ui {

/// A tool window of the main dialog, not modal; it goes with the dialog. UI thread only.
class CJobChecklistWindow final : public QWidget, public operations::JobChecklistView {
    Q_OBJECT

public:
    /// `endJob` runs when 「作業を終了」 is clicked.
    CJobChecklistWindow(QWidget& dialog, std::function<void()> endJob);

    void ShowStatus(const operations::JobStatus& status) override;
    /// To the dialog's right where the screen has room, else where it fits best (PlaceBeside).
    void BringForward() override;

    /// The table of steps: the step's name and its state in each row.
    const QTableWidget& Steps() const { return *m_steps; }
    QPushButton& EndButton() const { return *m_end; }

private:
    void PlaceBesideDialog();

    QWidget& m_dialog;
    QLabel* m_title;
    QTableWidget* m_steps;
    QPushButton* m_end;
};

}  // namespace quivo::ui
