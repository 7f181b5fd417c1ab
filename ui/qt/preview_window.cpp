// The preview window.
#include "ui/qt/preview_window.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "preview/panel_preview.h"
#include "ui/qt/preview_painter.h"

namespace quivo::ui {
namespace {

constexpr int kListWidth = 210;
// The picture beside the list, and enough of it below to read; the screen's work area less
// the frame bounds both (a 1366 × 768 laptop).
constexpr QSize kWishedSize(1270, 900);
constexpr QSize kFrame(16, 48);

}  // namespace

CPreviewDlg::CPreviewDlg(QWidget& dialog, operations::SettingsSource settings)
    : QDialog(&dialog), m_settings(std::move(settings))
{
    setWindowTitle(QStringLiteral("動作図"));
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("揺れ (震度の推移)"), this));
    m_courses = new QListWidget(this);
    for (std::size_t i = 0; i < m_list.Size(); ++i)
        m_courses->addItem(QString::fromStdString(m_list.Label(i)));
    m_courses->setCurrentRow(0);
    m_courses->setFixedWidth(kListWidth);
    side->addWidget(m_courses);
    m_openRecord = new QPushButton(QStringLiteral("記録を開く..."), this);
    m_openRecord->setToolTip(
        QStringLiteral("地震の強震記録 (気象庁の CSV ファイル、または K-NET・KiK-net の .NS .EW .UD の3つのファイル) "
                       "を開き、その揺れで装置がどう動くかを示します"));
    side->addWidget(m_openRecord);
    m_recordFault = new QLabel(this);
    m_recordFault->setWordWrap(true);
    m_recordFault->setFixedWidth(kListWidth);
    m_recordFault->setVisible(false);
    side->addWidget(m_recordFault);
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
    const QSize room = dialog.screen()->availableGeometry().size() - kFrame;
    resize(kWishedSize.boundedTo(room));

    connect(m_courses, &QListWidget::currentRowChanged, this, [this] { Refresh(); });
    connect(m_openRecord, &QPushButton::clicked, this, [this] { ChooseRecord(); });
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
    const int row = std::max(m_courses->currentRow(), 0);
    preview::PanelPreview shown =
        preview::PreviewOfValues(m_settings(), m_list.At(static_cast<std::size_t>(row)));
    m_fault->setText(QString::fromStdString(shown.fault));
    m_fault->setVisible(!shown.fault.empty());
    m_view->SetPicture(std::move(shown.picture));
}

bool CPreviewDlg::OpenRecord(const std::vector<std::string>& paths)
{
    std::string fault;
    const std::optional<std::size_t> index = m_list.OpenRecord(paths, fault);
    m_recordFault->setText(index ? QString() : QStringLiteral("記録を開けません: ") + QString::fromStdString(fault));
    m_recordFault->setVisible(!index);
    if (!index)
        return false;
    const int row = static_cast<int>(*index);
    if (row < m_courses->count())
        m_courses->item(row)->setText(QString::fromStdString(m_list.Label(*index)));
    else
        m_courses->addItem(QString::fromStdString(m_list.Label(*index)));
    if (m_courses->currentRow() == row)
        Refresh();
    else
        m_courses->setCurrentRow(row);
    return true;
}

void CPreviewDlg::ChooseRecord()
{
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, QStringLiteral("記録を開く"), QString(),
        QStringLiteral("強震記録 (*.csv *.NS *.EW *.UD *.NS2 *.EW2 *.UD2);;すべてのファイル (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return;
    std::vector<std::string> paths;
    for (const QString& path : chosen)
        paths.push_back(path.toStdString());
    OpenRecord(paths);
}

QString CPreviewDlg::Fault() const
{
    return m_fault->text();
}

QString CPreviewDlg::RecordFault() const
{
    return m_recordFault->text();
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
