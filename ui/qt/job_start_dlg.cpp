// CJobStartDlg: the details of a job as it starts, as the user types them.
#include "ui/qt/job_start_dlg.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "res/dialog_template.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/template_widgets.h"

namespace quivo::ui {

CJobStartDlg::CJobStartDlg(QWidget* owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    const TemplateControls controls = BuildTemplate(*this, res::JobStartTemplate());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i] = controls.at(res::kIdJobDetailFirst + static_cast<int>(i));
    connect(qobject_cast<QPushButton*>(controls.at(res::kIdOk)), &QPushButton::clicked, this, &QDialog::accept);
    connect(qobject_cast<QPushButton*>(controls.at(res::kIdCancel)), &QPushButton::clicked, this, &QDialog::reject);
    m_fields.front()->setFocus();
}

operations::JobDetails CJobStartDlg::Details() const
{
    operations::JobDetails details;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const auto* line = qobject_cast<const QLineEdit*>(m_fields[i]);
        const QString text =
            line != nullptr ? line->text() : qobject_cast<const QPlainTextEdit*>(m_fields[i])->toPlainText();
        details.*operations::kJobDetailFields[i].member = text.toStdString();
    }
    return details;
}

std::optional<operations::JobDetails> DialogJobForm::Ask()
{
    CJobStartDlg dialog(&owner_);
    // A window made while its owner is disabled starts disabled too.
    dialog.setEnabled(true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Details();
}

}  // namespace quivo::ui
