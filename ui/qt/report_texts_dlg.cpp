// CReportTextsDlg: the texts the commissioning report carries, as the user types them.
#include "ui/qt/report_texts_dlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "res/dialog_template.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/template_widgets.h"

namespace quivo::ui {

CReportTextsDlg::CReportTextsDlg(QWidget* owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    const TemplateControls controls = BuildTemplate(*this, res::ReportTextsTemplate());
    m_site = qobject_cast<QLineEdit*>(controls.at(res::kIdReportSite));
    m_place = qobject_cast<QLineEdit*>(controls.at(res::kIdReportPlace));
    m_technician = qobject_cast<QLineEdit*>(controls.at(res::kIdReportTechnician));
    m_note = qobject_cast<QLineEdit*>(controls.at(res::kIdReportNote));
    connect(qobject_cast<QPushButton*>(controls.at(res::kIdOk)), &QPushButton::clicked, this, &QDialog::accept);
    connect(qobject_cast<QPushButton*>(controls.at(res::kIdCancel)), &QPushButton::clicked, this, &QDialog::reject);
    m_site->setFocus();
}

operations::ReportTexts CReportTextsDlg::Texts() const
{
    // The form asks these four of the job's details; the others stay empty.
    operations::ReportTexts texts;
    texts.site = m_site->text().toStdString();
    texts.place = m_place->text().toStdString();
    texts.technician = m_technician->text().toStdString();
    texts.note = m_note->text().toStdString();
    return texts;
}

}  // namespace quivo::ui
