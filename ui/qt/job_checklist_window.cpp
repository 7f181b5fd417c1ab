// The job's checklist window 「作業の状況」.
#include "ui/qt/job_checklist_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "panel/window_beside.h"
#include "ui/qt/app_icon.h"

namespace quivo::ui {

CJobChecklistWindow::CJobChecklistWindow(QWidget& dialog, std::function<void()> endJob)
    : QWidget(&dialog, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dialog(dialog), m_title(new QLabel(this)), m_steps(new QTableWidget(0, 2, this)),
      m_end(new QPushButton(QStringLiteral("作業を終了"), this))
{
    setWindowTitle(QStringLiteral("作業の状況"));
    setWindowIcon(AppIcon());
    m_title->setWordWrap(true);
    m_title->setTextFormat(Qt::PlainText);
    m_steps->setHorizontalHeaderLabels({QStringLiteral("手順"), QStringLiteral("状況")});
    m_steps->verticalHeader()->hide();
    // Every step in sight at once, a line each.
    m_steps->verticalHeader()->setDefaultSectionSize(m_steps->fontMetrics().height() + 8);
    m_steps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_steps->setSelectionMode(QAbstractItemView::NoSelection);
    m_steps->setFocusPolicy(Qt::NoFocus);
    m_steps->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_steps->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_steps, 1);
    layout->addWidget(m_end, 0, Qt::AlignRight);
    connect(m_end, &QPushButton::clicked, this, [endJob = std::move(endJob)] { endJob(); });
    resize(320, 480);
}

void CJobChecklistWindow::ShowStatus(const operations::JobStatus& status)
{
    m_title->setText(QString::fromStdString(status.title));
    m_steps->setRowCount(static_cast<int>(status.lines.size()));
    for (int row = 0; row < m_steps->rowCount(); ++row) {
        const operations::ChecklistLine& line = status.lines[static_cast<std::size_t>(row)];
        auto* state = new QTableWidgetItem(QString::fromStdString(line.state));
        // A step not done stays marked.
        if (!line.done)
            state->setForeground(Qt::red);
        m_steps->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(line.step)));
        m_steps->setItem(row, 1, state);
    }
    m_end->setEnabled(status.open);
}

void CJobChecklistWindow::BringForward()
{
    if (!isVisible())
        PlaceBesideDialog();
    show();
    raise();
    activateWindow();
}

void CJobChecklistWindow::PlaceBesideDialog()
{
    const QRect dialog = m_dialog.frameGeometry();
    const QRect work = m_dialog.screen()->availableGeometry();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    const panel::ScreenPoint place = panel::PlaceBeside(
        {dialog.left(), dialog.top(), dialog.left() + dialog.width(), dialog.top() + dialog.height()}, size.width(),
        size.height(), {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()});
    move(place.x, place.y);
}

}  // namespace quivo::ui
