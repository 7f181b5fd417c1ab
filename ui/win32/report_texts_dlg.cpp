// CReportTextsDlg: the texts the commissioning report carries, as the user types them.
#include "ui/win32/report_texts_dlg.h"

#include "platform/system_text/wide_text_win32.h"
#include "res/dialog_template.h"
#include "ui/win32/window_text.h"

namespace quivo::ui {

CReportTextsDlg::CReportTextsDlg()
    : TemplateDialog(res::ReportTextsTemplate(),
                     DialogStyle{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0})
{}

std::optional<INT_PTR> CReportTextsDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The fields go with the window: their texts are taken before OK ends it.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        const auto field = [this](int id) { return platform::Utf8FromUtf16(WindowText(GetDlgItem(m_hWnd, id))); };
        m_texts = {field(res::kIdReportSite), field(res::kIdReportPlace), field(res::kIdReportTechnician),
                   field(res::kIdReportNote)};
    }
    return TemplateDialog::OnMessage(message, wParam, lParam);
}

}  // namespace quivo::ui
