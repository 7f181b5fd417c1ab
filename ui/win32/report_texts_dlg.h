// CReportTextsDlg: the texts the commissioning report carries, as the user types them.
#pragma once

#include "operations/report_form.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// Template 133: site, place, technician and note, each one line of any text, with OK and
/// キャンセル. Opens empty with the focus on the site; OK keeps the texts as they stand.
/// UI thread only.
class CReportTextsDlg final : public TemplateDialog {
public:
    CReportTextsDlg();

    /// The texts as they stood at OK; empty before.
    const operations::ReportTexts& Texts() const { return m_texts; }

protected:
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    operations::ReportTexts m_texts;
};

}  // namespace quivo::ui
