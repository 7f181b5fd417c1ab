// CSeismicClassDlg: the reference table of the ten seismic intensity classes.
#include "ui/qt/seismic_class_dlg.h"

#include <QPushButton>
#include <QTableWidget>

#include <string_view>

#include "res/dialog_template.h"
#include "ui/qt/report_columns.h"
#include "ui/qt/template_widgets.h"

namespace quivo::ui {
namespace {

QTableWidgetItem* Cell(std::string_view text, bool selectable)
{
    auto* cell = new QTableWidgetItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Like a list view without full-row selection: only the first column selects the row.
    if (!selectable)
        cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}

}  // namespace

CSeismicClassDlg::CSeismicClassDlg(QWidget* owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const TemplateControls controls = BuildTemplate(*this, res::SeismicClassTemplate());
    m_list = qobject_cast<QTableWidget*>(controls.at(res::kIdSeismicClassList));
    auto* ok = qobject_cast<QPushButton*>(controls.at(res::kIdOk));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    OnInitDialog();
    ok->setFocus();
}

void CSeismicClassDlg::OnInitDialog()
{
    InsertReportColumns(*m_list, res::kSeismicClassColumns);
    m_list->setShowGrid(false);
    m_list->setRowCount(static_cast<int>(res::kSeismicClasses.size()));
    int row = 0;
    for (const res::SeismicClass& each : res::kSeismicClasses) {
        m_list->setItem(row, 0, Cell(each.name, true));
        m_list->setItem(row, 1, Cell(each.range, false));
        m_list->setItem(row, 2, Cell(each.description, false));
        ++row;
    }
}

}  // namespace quivo::ui
