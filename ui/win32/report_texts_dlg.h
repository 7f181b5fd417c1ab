// CReportTextsDlg: the texts the commissioning report carries, as the user types them.
#pragma once

#include "operations/report_form.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// Template 133: site, place, technician and note, each one line of any text, with OK and
/// キャンセル. Opens with them as `filled` holds them (the open job's details) and the focus on
/// the site; OK keeps the texts as they stand.
/// UI thread only.
class CReportTextsDlg final : public TemplateDialog {
public:
    explicit CReportTextsDlg(const operations::ReportTexts& filled);

    /// `filled` with the four texts as they stood at OK.
    const operations::ReportTexts& Texts() const { return m_texts; }

protected:
    BOOL OnInitDialog() override;
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    operations::ReportTexts m_texts;
};

}  // namespace quivo::ui
