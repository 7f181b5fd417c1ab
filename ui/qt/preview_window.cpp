// The preview window.
#include "ui/qt/preview_window.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QVBoxLayout>

#include "preview/panel_preview.h"
#include "ui/qt/preview_painter.h"

namespace quivo::ui {

CPreviewDlg::CPreviewDlg(QWidget& dialog, operations::SettingsSource settings)
    : QDialog(&dialog), m_settings(std::move(settings))
{
    setWindowTitle(QStringLiteral("動作図"));
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("時刻歴"), this));
    m_courses = new QListWidget(this);
    for (const preview::IntensityCourse& course : preview::BuiltInCourses())
        m_courses->addItem(QString::fromStdString(course.name));
    m_courses->setCurrentRow(0);
    m_courses->setFixedWidth(180);
    side->addWidget(m_courses);
    layout->addLayout(side);
    auto* main = new QVBoxLayout;
    m_fault = new QLabel(this);
    m_fault->setWordWrap(true);
    main->addWidget(m_fault);
    auto* scroll = new QScrollArea(this);
    m_view = new PreviewView;
    scroll->setWidget(m_view);
    main->addWidget(scroll);
    layout->addLayout(main);
    resize(1360, 760);

    connect(m_courses, &QListWidget::currentRowChanged, this, [this] { Refresh(); });
    // Every change of a control, by the user or by a read, may change a value.
    for (QComboBox* list : dialog.findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    for (QAbstractButton* box : dialog.findChildren<QAbstractButton*>())
        connect(box, &QAbstractButton::toggled, this, [this] { Refresh(); });
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, [this] { Refresh(); });
    Refresh();
}

void CPreviewDlg::Refresh()
{
    const auto& courses = preview::BuiltInCourses();
    const int row = std::max(m_courses->currentRow(), 0);
    preview::PanelPreview shown = preview::PreviewOfValues(m_settings(), courses.at(static_cast<std::size_t>(row)));
    m_fault->setText(QString::fromStdString(shown.fault));
    m_fault->setVisible(!shown.fault.empty());
    m_view->SetPicture(std::move(shown.picture));
}

QString CPreviewDlg::Fault() const
{
    return m_fault->text();
}

void PreviewWindowOpener::Open(operations::SettingsSource settings)
{
    auto* window = dialog_.findChild<CPreviewDlg*>();
    if (window == nullptr)
        window = new CPreviewDlg(dialog_, std::move(settings));
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace quivo::ui
