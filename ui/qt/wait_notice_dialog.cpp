// CProgDialog: the wait notice "しばらくお待ちください..." that keeps its owner disabled.
#include "ui/qt/wait_notice_dialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QWindow>

#include <chrono>

#include "res/dialog_template.h"
#include "ui/qt/template_widgets.h"

namespace quivo::ui {
namespace {

// How long Create waits for the window system to put the notice on screen before painting.
constexpr std::chrono::milliseconds kExposeWait{250};

}  // namespace

CProgDialog::CProgDialog(QWidget* owner) : m_pRequestedOwner(owner)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    BuildTemplate(*this, res::WaitNoticeTemplate());
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setGeometry(rect());
    border->lower();
}

CProgDialog::~CProgDialog()
{
    if (m_bParentDisabled && m_pParentWnd) {
        // Clicks and keys made while the owner was disabled may still be queued;
        // they reach the owner now, while it is disabled and drops them, instead of
        // starting another operation once it is enabled.
        QCoreApplication::processEvents();
        m_pParentWnd->setEnabled(true);
    }
}

bool CProgDialog::Create()
{
    // The owner is the top-level window holding the given widget.
    m_pParentWnd = m_pRequestedOwner == nullptr ? nullptr : m_pRequestedOwner->window();
    if (m_pParentWnd && m_pParentWnd->isEnabled()) {
        m_pParentWnd->setEnabled(false);
        m_bParentDisabled = true;
    }
    if (m_pParentWnd) {
        setParent(m_pParentWnd, windowFlags());
        move(m_pParentWnd->mapToGlobal(QPoint(0, 0)));
    }
    show();
    // A window child of a disabled window is disabled with it; the notice itself stays enabled.
    setEnabled(true);
    PaintNow();
    return true;
}

void CProgDialog::End()
{
    done(0);
}

void CProgDialog::PaintNow()
{
    const auto deadline = std::chrono::steady_clock::now() + kExposeWait;
    // Only paint and window-system events: a click queued now must not reach the dialog
    // while the operation runs.
    while (windowHandle() != nullptr && !windowHandle()->isExposed() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<operations::WaitNotice> ProgDialogs::Make()
{
    return std::make_unique<CProgDialog>(&owner_);
}

}  // namespace quivo::ui
