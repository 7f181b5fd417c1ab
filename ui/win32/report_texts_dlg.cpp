// CReportTextsDlg: the texts the commissioning report carries, as the user types them.
#include "ui/win32/report_texts_dlg.h"

#include "platform/system_text/wide_text_win32.h"
#include "res/dialog_template.h"
#include "ui/win32/window_text.h"

namespace quivo::ui {

CReportTextsDlg::CReportTextsDlg(const operations::ReportTexts& filled)
    : TemplateDialog(res::ReportTextsTemplate(),
                     DialogStyle{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0}),
      m_texts(filled)
{}

BOOL CReportTextsDlg::OnInitDialog()
{
    // One-line fields: a job's note shows without its line breaks.
    const auto fill = [this](int id, const std::string& text) { SetDlgItemTextW(m_hWnd, id, ShownText(text).c_str()); };
    fill(res::kIdReportSite, m_texts.site);
    fill(res::kIdReportPlace, m_texts.place);
    fill(res::kIdReportTechnician, m_texts.technician);
    fill(res::kIdReportNote, m_texts.note);
    return TRUE;
}

std::optional<INT_PTR> CReportTextsDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The fields go with the window: their texts are taken before OK ends it.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        const auto field = [this](int id) { return platform::Utf8FromUtf16(WindowText(GetDlgItem(m_hWnd, id))); };
        // The form asks these four of the job's details; the others stay as filled.
        m_texts.site = field(res::kIdReportSite);
        m_texts.place = field(res::kIdReportPlace);
        m_texts.technician = field(res::kIdReportTechnician);
        // A job's note may run to lines, which the one-line field cannot show: kept unless edited.
        if (SendDlgItemMessageW(m_hWnd, res::kIdReportNote, EM_GETMODIFY, 0, 0) != 0)
            m_texts.note = field(res::kIdReportNote);
    }
    return TemplateDialog::OnMessage(message, wParam, lParam);
}

}  // namespace quivo::ui
