// Lets the user reach all of a dialog that the screen's available area cannot hold.
#include "ui/qt/scrolled_page.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "panel/dialog_fit.h"

namespace quivo::ui {
namespace {

// The window manager's frame is known only once the dialog is shown; until then, a caption
// bar and a thin border of the style's measure are counted.
QSize Frame(const QWidget& dialog)
{
    if (const QWindow* window = dialog.windowHandle(); window != nullptr && !window->frameMargins().isNull()) {
        const QMargins margins = window->frameMargins();
        return {margins.left() + margins.right(), margins.top() + margins.bottom()};
    }
    const int border = dialog.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &dialog);
    const int caption = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    return {2 * border, caption + 2 * border};
}

}  // namespace

QWidget& ScrolledPage(QDialog& dialog)
{
    auto* area = new QScrollArea(&dialog);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    area->setWidget(page);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return *page;
}

void FitToScreen(QDialog& dialog, const QWidget& page)
{
    const QRect available = dialog.screen()->availableGeometry();
    const QSize frame = Frame(dialog);
    // A menu bar the layout holds stands above the page: the page keeps the room it needs.
    const QWidget* menuBar = dialog.layout()->menuBar();
    const int menu = menuBar != nullptr ? menuBar->sizeHint().height() : 0;
    const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
    const panel::DialogFit fit =
        panel::FitDialog({page.width(), page.height()},
                         {available.width() - frame.width(), available.height() - frame.height() - menu}, bar);
    dialog.setFixedSize(fit.client.width, fit.client.height + menu);
}

}  // namespace quivo::ui
