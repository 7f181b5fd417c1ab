// The record window 「作業記録」.
#include "ui/qt/record_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "operations/record_words.h"
#include "res/report_tables.h"
#include "ui/qt/report_columns.h"

namespace quivo::ui {
namespace {

// The list's columns at their widths and room for a record's words below; the screen's work
// area less the frame bounds both.
constexpr QSize kWishedSize(960, 720);
constexpr QSize kFrame(16, 48);

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Fills `box` with 「すべて」 and `choices`, keeping the choice made when it is still there.
void FillChoiceBox(QComboBox& box, const std::vector<std::string>& choices)
{
    const QString chosen = box.currentIndex() > 0 ? box.currentText() : QString();
    const QSignalBlocker quiet(box);
    box.clear();
    box.addItem(QStringLiteral("すべて"));
    for (const std::string& choice : choices)
        box.addItem(Text(choice));
    box.setCurrentIndex(std::max(0, box.findText(chosen)));
}

// The choice of `box` for the filter: empty for 「すべて」.
std::string FilterChoice(const QComboBox& box)
{
    return box.currentIndex() > 0 ? box.currentText().toStdString() : std::string();
}

}  // namespace

CRecordDlg::CRecordDlg(QWidget& dialog) : QDialog(&dialog)
{
    setWindowTitle(QStringLiteral("作業記録"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("作業ID:"), this));
    m_jobs = new QComboBox(this);
    m_jobs->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filters->addWidget(m_jobs);
    filters->addWidget(new QLabel(QStringLiteral("ポート:"), this));
    m_ports = new QComboBox(this);
    m_ports->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filters->addWidget(m_ports);
    filters->addWidget(new QLabel(QStringLiteral("日付:"), this));
    m_date = new QLineEdit(this);
    m_date->setPlaceholderText(QStringLiteral("例 2026-12-17"));
    m_date->setToolTip(QStringLiteral("この日の記録だけを表示します (年-月-日)。空欄ならすべての日です"));
    m_date->setMaxLength(10);
    m_date->setFixedWidth(m_date->fontMetrics().horizontalAdvance(QStringLiteral("例 2026-12-17")) + 16);
    filters->addWidget(m_date);
    filters->addStretch();
    m_reread = new QPushButton(QStringLiteral("最新の状態に更新"), this);
    filters->addWidget(m_reread);
    layout->addLayout(filters);
    m_fault = new QLabel(this);
    m_fault->setWordWrap(true);
    m_fault->setVisible(false);
    layout->addWidget(m_fault);

    auto* split = new QSplitter(Qt::Vertical, this);
    m_list = new QTableWidget(split);
    InsertReportColumns(*m_list, res::kRecordColumns);
    m_list->verticalHeader()->setVisible(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_details = new QPlainTextEdit(split);
    m_details->setReadOnly(true);
    m_details->setPlaceholderText(QStringLiteral("上の一覧で記録を選ぶと、その内容をここに表示します"));
    split->addWidget(m_list);
    split->addWidget(m_details);
    layout->addWidget(split, 1);
    m_count = new QLabel(this);
    layout->addWidget(m_count);
    const QSize room = dialog.screen()->availableGeometry().size() - kFrame;
    resize(kWishedSize.boundedTo(room));

    connect(m_jobs, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(m_ports, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    // The date is taken once typed, not at each key: a date half typed is no date yet.
    connect(m_date, &QLineEdit::editingFinished, this, [this] { ApplyFilter(); });
    connect(m_reread, &QPushButton::clicked, this, [this] { Reread(); });
    connect(m_list, &QTableWidget::itemSelectionChanged, this, [this] { ShowChosen(); });
    Reread();
}

CRecordDlg& CRecordDlg::Show(QWidget& dialog)
{
    auto* window = dialog.findChild<CRecordDlg*>();
    if (window == nullptr)
        window = new CRecordDlg(dialog);
    else
        window->Reread();
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

void CRecordDlg::Reread()
{
    m_view.Read();
    FillChoices();
    ApplyFilter();
}

void CRecordDlg::FillChoices()
{
    FillChoiceBox(*m_jobs, m_view.Jobs());
    FillChoiceBox(*m_ports, m_view.Ports());
}

void CRecordDlg::ApplyFilter()
{
    m_view.SetFilter(FilterChoice(*m_jobs), FilterChoice(*m_ports), m_date->text().trimmed().toStdString());
    QStringList faults;
    for (const std::string& fault : {m_view.ReadFault(), m_view.FilterFault()})
        if (!fault.empty())
            faults << Text(fault);
    m_fault->setText(faults.join(QLatin1Char('\n')));
    m_fault->setVisible(!faults.isEmpty());
    FillList();
}

void CRecordDlg::FillList()
{
    const QSignalBlocker quiet(*m_list);
    const std::vector<const operations::NumberedRecord*>& listed = m_view.Listed();
    m_list->clearContents();
    m_list->setRowCount(static_cast<int>(listed.size()));
    for (std::size_t row = 0; row < listed.size(); ++row) {
        const operations::RecordRow cells = operations::RecordRowOf(*listed[row]);
        for (std::size_t column = 0; column < cells.size(); ++column)
            m_list->setItem(static_cast<int>(row), static_cast<int>(column), new QTableWidgetItem(Text(cells[column])));
    }
    m_count->setText(Text(m_view.CountWords()));
    m_details->clear();
}

void CRecordDlg::ShowChosen()
{
    const QList<QTableWidgetItem*> chosen = m_list->selectedItems();
    if (chosen.isEmpty()) {
        m_details->clear();
        return;
    }
    const operations::NumberedRecord& numbered = *m_view.Listed()[static_cast<std::size_t>(chosen.front()->row())];
    QStringList lines;
    for (const std::string& line : operations::RecordDetailWords(numbered.number, numbered.record))
        lines << Text(line);
    m_details->setPlainText(lines.join(QLatin1Char('\n')));
}

QString CRecordDlg::Details() const
{
    return m_details->toPlainText();
}

QString CRecordDlg::Fault() const
{
    return m_fault->text();
}

}  // namespace quivo::ui
