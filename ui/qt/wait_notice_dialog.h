// CProgDialog: the wait notice "しばらくお待ちください..." that keeps its owner disabled.
#pragma once

#include <QDialog>
#include <QPointer>

#include "operations/wait_notice.h"

namespace quivo::ui {

/// A borderless notice with a thin frame, opened at the top left of its owner's client area.
/// Life: constructed (nothing shown, owner untouched) → Create (shown; the owner disabled if
/// it was enabled) → End, optional (hidden; the owner stays disabled) → destroyed (the owner
/// enabled again if this notice disabled it). It must not outlive its owner.
/// UI thread only.
class CProgDialog final : public QDialog, public operations::WaitNotice {
    Q_OBJECT

public:
    /// A notice for `owner`'s operation, or for none when `owner` is null.
    explicit CProgDialog(QWidget* owner);
    ~CProgDialog() override;

    /// Disables the owner's window if it is enabled, shows the notice and paints it (and the
    /// now disabled owner) at once, before the operation that follows starts talking to the unit.
    /// Always true: a Qt window cannot fail to be made.
    bool Create() override;
    /// Hides the notice; the owner is enabled again only by the destruction.
    void End() override;

private:
    void PaintNow();

    QWidget* m_pRequestedOwner;
    QPointer<QWidget> m_pParentWnd;
    bool m_bParentDisabled = false;
};

/// Makes the notices of one owner, the main dialog.
class ProgDialogs final : public operations::WaitNotices {
public:
    explicit ProgDialogs(QWidget& owner) : owner_(owner) {}
    std::unique_ptr<operations::WaitNotice> Make() override;

private:
    QWidget& owner_;
};

}  // namespace quivo::ui
