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
#include "operations/start_values.h"
#include "operations/work_recorder.h"
#include "panel/port_list.h"
#include "res/control_id.h"
#include "ui/qt/dialog_file_chooser.h"
#include "ui/qt/dialog_message_boxes.h"
#include "ui/qt/operation_runner.h"
#include "ui/qt/qt_panel.h"
#include "ui/qt/report_services.h"
#include "ui/qt/wait_notice_dialog.h"

class QMenu;

namespace quivo::ui {

/// Template 102 in its start state, with the tooltips, the icon and the about box; the
/// option groups follow their use boxes and condition lists, GetPortButton refills the port list and
/// SeismicClassButton opens the intensity class table. It owns the one serial link, which it closes when
/// destroyed, and the boxes, file dialogs and wait notices that operations show over it.
/// Escape ends it (rejected) once the tests still running are switched off; it has no close
/// box. UI thread only.
class CQuivoDlg : public QDialog {
    Q_OBJECT

public:
    /// pinnedPort, when not empty, stands first in the port list after every refill (the
    /// simulated unit of --demo, or the port given with --port), described as pinnedDescription
    /// or, without one, as the system describes it.
    explicit CQuivoDlg(std::string pinnedPort = {}, std::string pinnedDescription = {}, QWidget* parent = nullptr);
    ~CQuivoDlg() override;

    /// The panel over this dialog's controls.
    panel::Panel& Controls() { return *m_panel; }
    /// The message boxes owned by this dialog.
    panel::MessageBoxes& Boxes() { return m_boxes; }
    /// The import and export file dialogs over this dialog.
    panel::FileChooser& Files() { return m_files; }
    /// The wait notices that disable this dialog while an operation runs.
    panel::WaitNotices& Notices() { return m_notices; }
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
    void SetDialogServices(panel::MessageBoxes& boxes, panel::FileChooser& files);
    /// What opens the written report (the system's browser at first); tests record it.
    void SetBrowserOpener(report::BrowserOpener& browser) { m_browser = &browser; }

    /// The quit button: its handler, or else the write offer and the end of the dialog.
    void OnBnClickedOk();
    /// Escape, and the program's stop: the tests still running are switched off, then the
    /// dialog ends (rejected); when they could not be, it stays open unless the program stops.
    void reject() override;
    /// Refills the port list: the pinned port, then the ports present now; selects the first.
    void OnBnClickedButtonGetPort();
    /// Opens the intensity class table modally.
    void OnBnClickedButtonSeismicClass();
    /// Window commands: the about command (0x0010, low four bits ignored) opens the about box.
    void OnSysCommand(unsigned command);

    /// The about command of the dialog's menu.
    static constexpr unsigned IDM_ABOUTBOX = 0x0010;
    /// Makes the commissioning report: asks its texts, reads the unit, writes the file the
    /// user names and opens it in the browser, with the tests made since the dialog opened.
    void OnMakeReport();

    /// The dialog's window menu, opened by a right click on the dialog: it holds the about item.
    QMenu& SystemMenu() const { return *m_sysMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void ConnectControls();
    void RegisterToolTips();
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
    QMenu* m_sysMenu = nullptr;
    QWidget* m_page = nullptr;  // holds the template's items, in a scroll area
    std::string m_openedAt;     // local with its offset, as the work record writes times
    DialogReportTexts m_reportTexts;
    SystemBrowser m_systemBrowser;
    report::BrowserOpener* m_browser = &m_systemBrowser;
    panel::PortChoice m_pinnedPort;
    std::map<res::ControlId, std::function<void()>> m_clickHandlers;
    operations::WorkRecorder m_recorder{"quivo"};  // every operation's record, kept on the runner's thread
    std::unique_ptr<OperationRunner> m_runner;
};

}  // namespace quivo::ui
