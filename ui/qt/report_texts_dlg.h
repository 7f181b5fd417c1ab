// CReportTextsDlg: the texts the commissioning report carries, as the user types them.
#pragma once

#include <QDialog>

#include "operations/report_form.h"

class QLineEdit;

namespace quivo::ui {

/// Template 133: site, place, technician and note, each one line of any text, with OK and
/// キャンセル. Opens with them as `filled` holds them (the open job's details) and the focus on
/// the site. UI thread only.
class CReportTextsDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CReportTextsDlg(const operations::ReportTexts& filled, QWidget* owner = nullptr);

    /// `filled` with the four texts as they stand now.
    operations::ReportTexts Texts() const;

private:
    operations::ReportTexts m_filled;
    QLineEdit* m_site;
    QLineEdit* m_place;
    QLineEdit* m_technician;
    QLineEdit* m_note;
};

}  // namespace quivo::ui
