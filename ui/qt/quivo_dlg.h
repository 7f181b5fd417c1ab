// CQuivoDlg: the main dialog, the program's one window.
#pragma once

#include <QDialog>
#include <QIcon>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "link/serial_port.h"
#include "operations/front_end.h"
#include "operations/operation_runner.h"
#include "operations/start_values.h"
#include "operations/work_recorder.h"
#include "panel/port_list.h"
#include "res/control_id.h"
#include "ui/qt/dialog_file_chooser.h"
#include "ui/qt/dialog_message_boxes.h"
#include "ui/qt/job_checklist_window.h"
#include "ui/qt/job_start_dlg.h"
#include "ui/qt/preview_window.h"
#include "ui/qt/qt_panel.h"
#include "ui/qt/report_services.h"
#include "ui/qt/wait_notice_dialog.h"

class QMenu;
class QMenuBar;

namespace quivo::ui {

/// Template 102 in its start state, with the tooltips, the icon and the about box; the
/// option groups follow their use boxes and condition lists, GetPortButton refills the port list and
/// SeismicClassButton opens the intensity class table. It owns the one serial link, which it closes when
/// destroyed, and the boxes, file dialogs and wait notices that operations show over it; it is
/// the Qt front-end the operations run with, off its thread.
/// Escape ends it (rejected) once the tests still running are switched off; it has no close
/// box. UI thread only.
class CQuivoDlg : public QDialog, public operations::FrontEnd {
    Q_OBJECT

public:
    /// pinnedPort, when not empty, stands first in the port list after every refill (the
    /// simulated unit of --demo, or the port given with --port), described as pinnedDescription
    /// or, without one, as the system describes it.
    explicit CQuivoDlg(std::string pinnedPort = {}, std::string pinnedDescription = {}, QWidget* parent = nullptr);
    ~CQuivoDlg() override;

    // The front-end: the services the operations use, its own unless a test set others.
    panel::Panel& Controls() override { return *m_panel; }
    operations::MessageBoxes& Boxes() override { return *m_operationBoxes; }
    operations::FileChooser& Files() override { return *m_operationFiles; }
    operations::WaitNotices& Notices() override { return m_notices; }
    operations::ReportTextsDialog& ReportForm() override { return m_reportTexts; }
    operations::JobDetailsDialog& JobForm() override { return *m_operationJobForm; }
    operations::BrowserOpener& Browser() override { return *m_browser; }
    operations::PagePrinter* PdfPrinter() override { return &m_pdfPrinter; }
    operations::PreviewOpener& Preview() override { return m_preview; }
    /// A call from another thread is a queued call to this dialog, waited for.
    void Carry(const std::function<void()>& call) override;
    void ServeUntil(const std::function<bool()>& done) override;
    /// An event filter on the application drops the input meant for this dialog's window.
    void HoldInput(bool held) override;
    /// The signals' stop (stop_signals.h).
    const operations::StopRequest* ProgramStopRequest() const override;
    /// The dialog ends once the event under way has been handled.
    void EndAfterStop() override;
    /// The checklist window shows the job as the work record holds it now.
    void AfterOperation() override;

    /// The one serial link; closed when the dialog is destroyed.
    link::SerialPort& Port() { return m_port; }
    /// The current directory when the dialog was made, with a trailing '/'.
    const std::string& WorkDir() const { return m_strWorkDir; }
    /// The widget of a control of template 102; nullptr for an id it does not have.
    QWidget* Control(res::ControlId id) const { return m_panel->Control(id); }

    /// Runs `handler` instead of the button's own action when the push button is clicked.
    /// Without one, "終了" offers a write and then ends the dialog (accepted), GetPortButton refills
    /// the port list, SeismicClassButton opens the intensity class table, and the device, file and test
    /// buttons run their operations.
    void SetClickHandler(res::ControlId button, std::function<void()> handler);

    /// The boxes and file dialogs the operations show (the dialog's own ones at first);
    /// tests answer them from a script.
    void SetDialogServices(operations::MessageBoxes& boxes, operations::FileChooser& files);
    /// What asks a job's details (template 134 at first); tests answer it from a script.
    void SetJobForm(operations::JobDetailsDialog& form) { m_operationJobForm = &form; }
    /// What opens the written report (the system's browser at first); tests record it.
    void SetBrowserOpener(operations::BrowserOpener& browser) { m_browser = &browser; }

    /// The quit button: its handler, or else the write offer and the end of the dialog.
    void OnBnClickedOk();
    /// Escape, and the program's stop: the tests still running are switched off, then the
    /// dialog ends (rejected); when they could not be, it stays open unless the program stops.
    void reject() override;
    /// Refills the port list: the pinned port, then the ports present now; selects the first.
    void OnBnClickedButtonGetPort();
    /// Opens the intensity class table modally.
    void OnBnClickedButtonSeismicClass();
    /// The menus' commands (res/menu_commands.h, low four bits ignored): the about box, the
    /// preview, the report, the record window, the job's start and its checklist; an id it
    /// does not know does nothing.
    void OnSysCommand(unsigned command);
    /// Opens the record window 「作業記録」 beside the dialog, or brings the open one forward
    /// with the record read anew.
    void OpenRecordWindow();

    /// Makes the commissioning report: asks its texts, reads the unit, writes the file the
    /// user names and opens it in the browser, with the tests made since the dialog opened.
    void OnMakeReport();

    /// The dialog's window menu, opened by a right click on the dialog: it holds the about,
    /// preview, report and record items.
    QMenu& SystemMenu() const { return *m_sysMenu; }

    // The commissioning job (operations/dialog_job.h).
    /// The menu bar above the template's page, with 「ツール」.
    QMenuBar& MenuBar() const { return *m_menuBar; }
    /// The job's checklist window; hidden until a job starts or 「作業の状況」 is chosen.
    CJobChecklistWindow& Checklist() const { return *m_checklist; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void ConnectControls();
    void RegisterToolTips();
    void AddMenuBar();
    void OnButtonClicked(res::ControlId button);
    /// The quit button's own action: the write offer, then the dialog's end.
    void Quit();

    QIcon m_appIcon;
    std::string m_strWorkDir;
    std::optional<operations::StartValues> m_startValues;  // from the start state on
    link::SerialPort m_port;
    std::unique_ptr<QtPanel> m_panel;
    DialogMessageBoxes m_boxes;
    DialogFileChooser m_files;
    ProgDialogs m_notices;
    DialogReportTexts m_reportTexts;
    SystemBrowser m_systemBrowser;
    QtPagePrinter m_pdfPrinter;
    PreviewWindowOpener m_preview;
    operations::MessageBoxes* m_operationBoxes = &m_boxes;
    operations::FileChooser* m_operationFiles = &m_files;
    operations::BrowserOpener* m_browser = &m_systemBrowser;
    bool m_inputHeld = false;
    QMenu* m_sysMenu = nullptr;
    QMenuBar* m_menuBar = nullptr;
    DialogJobForm m_jobForm;
    operations::JobDetailsDialog* m_operationJobForm = &m_jobForm;
    CJobChecklistWindow* m_checklist = nullptr;
    QWidget* m_page = nullptr;  // holds the template's items, in a scroll area
    std::string m_openedAt;     // local with its offset, as the work record writes times
    panel::PortChoice m_pinnedPort;
    std::map<res::ControlId, std::function<void()>> m_clickHandlers;
    operations::WorkRecorder m_recorder{"quivo"};         // every operation's record, kept on the runner's thread
    std::optional<operations::OperationRunner> m_runner;  // once the start values are known
};

}  // namespace quivo::ui
