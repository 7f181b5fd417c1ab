// CJobStartDlg: the details of a job as it starts, as the user types them.
#include "ui/win32/job_start_dlg.h"

#include "platform/system_text/wide_text_win32.h"
#include "res/dialog_template.h"
#include "ui/win32/window_text.h"

namespace quivo::ui {
namespace {

// An edit of several lines ends them with CR LF; the job keeps line feeds.
std::string WithLineFeeds(std::string text)
{
    std::erase(text, '\r');
    return text;
}

}  // namespace

CJobStartDlg::CJobStartDlg()
    : TemplateDialog(res::JobStartTemplate(),
                     DialogStyle{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0})
{}

std::optional<INT_PTR> CJobStartDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The fields go with the window: their texts are taken before OK ends it.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        for (std::size_t i = 0; i < operations::kJobDetailFields.size(); ++i) {
            const HWND field = GetDlgItem(m_hWnd, res::kIdJobDetailFirst + static_cast<int>(i));
            m_details.*operations::kJobDetailFields[i].member =
                WithLineFeeds(platform::Utf8FromUtf16(WindowText(field)));
        }
    }
    return TemplateDialog::OnMessage(message, wParam, lParam);
}

std::optional<operations::JobDetails> DialogJobForm::Ask()
{
    CJobStartDlg dialog;
    if (dialog.DoModal(owner_.GetSafeHwnd()) != IDOK)
        return std::nullopt;
    return dialog.Details();
}

}  // namespace quivo::ui
