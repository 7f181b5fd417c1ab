// CJobStartDlg: the details of a job as it starts, as the user types them; and the job form
// the core asks through.
#pragma once

#include "operations/job.h"
#include "operations/job_form.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// Template 134: one field for each of the job's details (the note of several lines, Enter
/// starting a new one), with OK and キャンセル. Opens empty with the focus on the site; OK keeps
/// the details as they stand. UI thread only.
class CJobStartDlg final : public TemplateDialog {
public:
    CJobStartDlg();

    /// The details as they stood at OK; empty before.
    const operations::JobDetails& Details() const { return m_details; }

protected:
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    operations::JobDetails m_details;
};

/// Template 134 modal over one window. UI thread only.
class DialogJobForm final : public operations::JobDetailsDialog {
public:
    /// The owner's window is taken at each question, so that the form can be made before it.
    explicit DialogJobForm(const TemplateDialog& owner) : owner_(owner) {}
    std::optional<operations::JobDetails> Ask() override;

private:
    const TemplateDialog& owner_;
};

}  // namespace quivo::ui
