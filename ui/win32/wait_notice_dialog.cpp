// CProgDialog: the wait notice "しばらくお待ちください..." that keeps its owner disabled.
#include "ui/win32/wait_notice_dialog.h"

#include <commctrl.h>

#include "res/dialog_template.h"
#include "ui/win32/greyed_controls.h"

namespace quivo::ui {
namespace {

constexpr UINT_PTR kTakeActivationId = 0x5150;
constexpr UINT kTakeActivation = WM_APP + 0x51;

// Windows gives the activation of a disabled window to its enabled popup. Wine activates the
// disabled owner itself when a message box over it closes, and on an X desktop raises it over
// the notice, which would then stay hidden for the rest of the operation. So the notice takes
// the activation back, by a posted message, once the owner's own activation has ended.
LRESULT CALLBACK PassActivationToNotice(HWND owner, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR notice)
{
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)
        PostMessageW(reinterpret_cast<HWND>(notice), kTakeActivation, 0, 0);
    return DefSubclassProc(owner, message, wParam, lParam);
}

}  // namespace

CProgDialog::CProgDialog(HWND owner)
    : TemplateDialog(res::WaitNoticeTemplate(), DialogStyle{WS_POPUP | WS_BORDER, 0}), m_pRequestedOwner(owner)
{}

CProgDialog::~CProgDialog()
{
    if (m_pParentWnd != nullptr)
        RemoveWindowSubclass(m_pParentWnd, PassActivationToNotice, kTakeActivationId);
    if (m_bParentDisabled && m_pParentWnd != nullptr)
        EnableOwner();
    m_bParentDisabled = false;
}

// Windows does not grey the controls of a disabled window: they are greyed with it, so the
// user sees that the dialog takes nothing while the notice is up.
void CProgDialog::DisableOwner()
{
    EnableWindow(m_pParentWnd, FALSE);
    GreyControls(m_pParentWnd);
}

void CProgDialog::EnableOwner()
{
    ReleaseControls(m_pParentWnd);
    EnableWindow(m_pParentWnd, TRUE);
}

bool CProgDialog::Create()
{
    // The owner is the top-level window that holds the given one.
    m_pParentWnd = m_pRequestedOwner == nullptr ? nullptr : GetAncestor(m_pRequestedOwner, GA_ROOT);
    if (m_pParentWnd != nullptr && IsWindowEnabled(m_pParentWnd)) {
        DisableOwner();
        m_bParentDisabled = true;
    }
    if (!TemplateDialog::Create(m_pParentWnd)) {
        if (m_bParentDisabled && m_pParentWnd != nullptr)
            EnableOwner();
        m_bParentDisabled = false;
        return false;
    }
    ShowWindow(m_hWnd, SW_SHOW);
    EnableWindow(m_hWnd, TRUE);
    UpdateWindow(m_hWnd);
    if (m_pParentWnd != nullptr)
        SetWindowSubclass(m_pParentWnd, PassActivationToNotice, kTakeActivationId, reinterpret_cast<DWORD_PTR>(m_hWnd));
    return true;
}

std::optional<INT_PTR> CProgDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kTakeActivation) {
        // Only from the owner: a box the operation opened since keeps the activation.
        if (IsWindowVisible(m_hWnd) && GetActiveWindow() == m_pParentWnd)
            SetActiveWindow(m_hWnd);
        return TRUE;
    }
    return TemplateDialog::OnMessage(message, wParam, lParam);
}

void CProgDialog::End()
{
    // Hidden, not ended through EndDialog: that call belongs to modal dialogs.
    ShowWindow(m_hWnd, SW_HIDE);
}

std::unique_ptr<operations::WaitNotice> ProgDialogs::Make()
{
    return std::make_unique<CProgDialog>(owner_.GetSafeHwnd());
}

}  // namespace quivo::ui
