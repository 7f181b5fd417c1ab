// CAboutDlg: the about box.
#include "ui/qt/about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "quivo_version.h"
#include "res/dialog_template.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/template_widgets.h"

namespace quivo::ui {

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    const TemplateControls controls = BuildTemplate(*this, res::AboutBoxTemplate());
    // The build's version on a line of its own, the same as --version names.
    qobject_cast<QLabel*>(controls.at(res::kIdAboutBuild))->setText(QString::fromUtf8(kQuivoVersion));
    connect(qobject_cast<QPushButton*>(controls.at(res::kIdOk)), &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quivo::ui
