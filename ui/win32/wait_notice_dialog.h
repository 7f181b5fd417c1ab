// CProgDialog: the wait notice "しばらくお待ちください..." that keeps its owner disabled.
#pragma once

#include <windows.h>

#include "operations/wait_notice.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// Template 132: a captionless popup with a thin border, opened at the top left of its
/// owner's client area. Life: constructed (nothing shown, owner untouched) → Create (shown;
/// the owner disabled, its controls greyed, if it was enabled) → End, optional (hidden; the
/// owner stays disabled) → destroyed (the owner and its controls enabled again if this
/// notice disabled it, before the notice's window goes). It must not outlive its owner.
/// UI thread only.
class CProgDialog final : public TemplateDialog, public operations::WaitNotice {
public:
    /// A notice for the operation of `owner`'s window, or for none when it is null.
    explicit CProgDialog(HWND owner);
    ~CProgDialog() override;

    /// Disables the owner if it is enabled and shows the notice; false (with the owner as it
    /// was) when the window cannot be made.
    bool Create() override;
    /// Hides the notice; the owner is enabled again only by the destruction.
    void End() override;

protected:
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void DisableOwner();
    void EnableOwner();

    HWND m_pRequestedOwner;
    HWND m_pParentWnd = nullptr;
    bool m_bParentDisabled = false;
};

/// Makes the notices of one owner, the main dialog.
class ProgDialogs final : public operations::WaitNotices {
public:
    explicit ProgDialogs(const TemplateDialog& owner) : owner_(owner) {}
    std::unique_ptr<operations::WaitNotice> Make() override;

private:
    const TemplateDialog& owner_;
};

}  // namespace quivo::ui
