// CJobStartDlg: the details of a job as it starts, as the user types them; and the job form
// the core asks through.
#pragma once

#include <QDialog>

#include <array>

#include "operations/job.h"
#include "operations/job_form.h"

namespace quivo::ui {

/// Template 134: one field for each of the job's details (the note of several lines), with OK
/// and キャンセル. Opens empty with the focus on the site. UI thread only.
class CJobStartDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CJobStartDlg(QWidget* owner = nullptr);

    /// The details as they stand now.
    operations::JobDetails Details() const;

private:
    std::array<QWidget*, operations::kJobDetailFields.size()> m_fields{};
};

/// Template 134 over one window, modal. UI thread only.
class DialogJobForm final : public operations::JobDetailsDialog {
public:
    explicit DialogJobForm(QWidget& owner) : owner_(owner) {}
    std::optional<operations::JobDetails> Ask() override;

private:
    QWidget& owner_;
};

}  // namespace quivo::ui
