// CReportTextsDlg: the texts the commissioning report carries, as the user types them.
#include "ui/qt/report_texts_dlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "res/dialog_template.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/template_widgets.h"

namespace quivo::ui {

CReportTextsDlg::CReportTextsDlg(const operations::ReportTexts& filled, QWidget* owner)
    : QDialog(owner), m_filled(filled)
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
    m_site->setText(QString::fromStdString(filled.site));
    m_place->setText(QString::fromStdString(filled.place));
    m_technician->setText(QString::fromStdString(filled.technician));
    m_note->setText(QString::fromStdString(filled.note));
    m_site->setFocus();
}

operations::ReportTexts CReportTextsDlg::Texts() const
{
    // The form asks these four of the job's details; the others stay as filled.
    operations::ReportTexts texts = m_filled;
    texts.site = m_site->text().toStdString();
    texts.place = m_place->text().toStdString();
    texts.technician = m_technician->text().toStdString();
    // A job's note may run to lines, which the one-line field cannot show: kept unless edited.
    if (m_note->isModified())
        texts.note = m_note->text().toStdString();
    return texts;
}

}  // namespace quivo::ui
