// CQuivoDlg: the main dialog, the program's one window.
#pragma once

#include <windows.h>

#include <commctrl.h>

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
#include "ui/win32/dialog_file_chooser.h"
#include "ui/win32/dialog_message_boxes.h"
#include "ui/win32/dialog_scroller.h"
#include "ui/win32/job_checklist_window.h"
#include "ui/win32/job_start_dlg.h"
#include "ui/win32/num_edit.h"
#include "ui/win32/preview_window.h"
#include "ui/win32/report_services.h"
#include "ui/win32/template_dialog.h"
#include "ui/win32/wait_notice_dialog.h"
#include "ui/win32/win32_panel.h"

namespace quivo::ui {

/// Template 102 in its start state, with the tooltips, the icon and the about item of the
/// system menu; the option groups follow their use boxes and condition lists, GetPortButton refills
/// the port list, SeismicClassButton opens the intensity class table, and the device, file and test
/// buttons run their operations off the dialog's thread. It owns the one serial link, which
/// it closes when destroyed, and the boxes, file dialogs and wait notices that operations
/// show over it; it is the Win32 front-end the operations run with. Escape ends it (IDCANCEL)
/// once the tests still running are switched off; its close box is greyed. The quit button
/// offers a write and then ends it (IDOK). At the end of the user's session the running tests
/// are switched off too. UI thread only.
class CQuivoDlg final : public TemplateDialog, public operations::FrontEnd {
public:
    /// pinnedPort, when not empty, stands first in the port list after every refill (the
    /// simulated unit of --demo, or the port given with --port), described as pinnedDescription
    /// or, without one, as the system describes it.
    explicit CQuivoDlg(std::string pinnedPort = {}, std::string pinnedDescription = {});
    ~CQuivoDlg() override;

    // The front-end: the services the operations use, its own unless a test set others.
    /// The panel over this dialog's controls, once the window exists.
    panel::Panel& Controls() override { return *m_panel; }
    operations::MessageBoxes& Boxes() override { return *m_operationBoxes; }
    operations::FileChooser& Files() override { return *m_operationFiles; }
    operations::WaitNotices& Notices() override { return m_notices; }
    operations::ReportTextsDialog& ReportForm() override { return m_reportTexts; }
    operations::JobDetailsDialog& JobForm() override { return *m_operationJobForm; }
    operations::BrowserOpener& Browser() override { return *m_browser; }
    operations::PreviewOpener& Preview() override { return m_preview; }
    /// A message sent to the dialog that carries the call.
    void Carry(const std::function<void()>& call) override;
    void ServeUntil(const std::function<bool()>& done) override;
    void HoldInput(bool held) override;
    /// The checklist window shows the job as the work record holds it now.
    void AfterOperation() override;

    /// The one serial link; closed when the dialog is destroyed.
    link::SerialPort& Port() { return m_port; }
    /// The current directory when the window was made, with a trailing backslash.
    const std::string& WorkDir() const { return m_strWorkDir; }
    /// A control of template 102; null for an id it does not have.
    HWND Control(res::ControlId id) const { return GetDlgItem(m_hWnd, static_cast<int>(id)); }
    /// The balloon tooltips of the panel.
    HWND ToolTips() const { return m_toolTip; }

    /// The boxes and file dialogs the operations show (the dialog's own ones at first);
    /// tests answer them from a script.
    void SetDialogServices(operations::MessageBoxes& boxes, operations::FileChooser& files);
    /// What asks a job's details (template 134 at first); tests answer it from a script.
    void SetJobForm(operations::JobDetailsDialog& form) { m_operationJobForm = &form; }
    /// What opens the written report (the system's browser at first); tests record it.
    void SetBrowserOpener(operations::BrowserOpener& browser) { m_browser = &browser; }

    /// The quit button: the write offer, then the end of the dialog when the operation says so.
    void OnBnClickedOk();
    /// Escape (IDCANCEL, also a close sent by another program): the tests still running are
    /// switched off, then the dialog ends; when they could not be, it stays open.
    void OnCancel();
    /// Refills the port list: the pinned port, then the ports present now; selects the first.
    void OnBnClickedButtonGetPort();
    /// Opens the intensity class table modally.
    void OnBnClickedButtonSeismicClass();
    /// The menus' commands (res/menu_commands.h, low four bits ignored): the about box, the
    /// preview, the report, the record window, the job's start and its checklist; the close
    /// command does nothing (it is greyed); true when handled here.
    bool OnSysCommand(UINT command);
    /// Opens the record window 「作業記録」 beside the dialog, or brings the open one forward
    /// with the record read anew.
    void OpenRecordWindow();
    /// Makes the commissioning report: asks its texts, reads the unit, writes the file the
    /// user names and opens it in the browser, with the tests made since the dialog opened.
    void OnMakeReport();

    // The commissioning job (operations/dialog_job.h).
    /// The job's checklist window, once the dialog's window exists; hidden until a job starts
    /// or 「作業の状況」 is chosen.
    CJobChecklistWindow& Checklist() const { return *m_checklist; }

protected:
    BOOL OnInitDialog() override;
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetUpSetTimeFields();
    void FitToWorkArea();
    void RegisterToolTips();
    void OnPortToolTip(NMTTDISPINFOW& tip);
    bool OnCommand(WORD id, WORD notification, HWND control);
    void OnButtonClicked(res::ControlId button);
    bool OnPaint();
    /// Runs SwitchOffRunningTests; true when the dialog may end.
    bool SwitchOffRunningTests();

    HICON m_appIcon;
    HICON m_smallIcon;
    std::string m_strWorkDir;
    std::optional<operations::StartValues> m_startValues;  // from the start state on
    link::SerialPort m_port;
    HWND m_toolTip = nullptr;
    std::wstring m_portTip;  // the port list's tip while it shows
    std::map<res::ControlId, CNumEdit> m_numEdits;
    std::unique_ptr<Win32Panel> m_panel;
    DialogMessageBoxes m_boxes;
    DialogFileChooser m_files;
    ProgDialogs m_notices;
    DialogReportTexts m_reportTexts;
    SystemBrowser m_systemBrowser;
    PreviewWindowOpener m_preview;
    DialogJobForm m_jobForm;
    operations::JobDetailsDialog* m_operationJobForm = &m_jobForm;
    std::unique_ptr<CJobChecklistWindow> m_checklist;  // once the window exists
    operations::MessageBoxes* m_operationBoxes = &m_boxes;
    operations::FileChooser* m_operationFiles = &m_files;
    operations::BrowserOpener* m_browser = &m_systemBrowser;
    bool m_inputHeld = false;
    panel::PortChoice m_pinnedPort;
    std::string m_openedAt;                               // local with its offset, as the work record writes times
    operations::WorkRecorder m_recorder{"quivo"};         // every operation's record, kept on the runner's thread
    std::optional<operations::OperationRunner> m_runner;  // once the window and the start values exist
};

}  // namespace quivo::ui
