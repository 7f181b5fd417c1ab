// CQuivoDlg: the main dialog, the program's one window.
#include "ui/qt/quivo_dlg.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include "operations/button_dispatch.h"
#include "operations/dialog_job.h"
#include "operations/present_ports.h"
#include "operations/record_time.h"
#include "operations/tests_off_at_end.h"
#include "operations/write_to_device.h"
#include "panel/option_enabling.h"
#include "panel/panel_settings.h"
#include "panel/panel_template.h"
#include "panel/port_list.h"
#include "panel/start_state.h"
#include "report/report_job.h"
#include "res/dialog_template.h"
#include "res/menu_commands.h"
#include "res/string_table.h"
#include "res/tool_tips.h"
#include "ui/qt/about_dlg.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/history_list.h"
#include "ui/qt/num_edit.h"
#include "ui/qt/port_list_view.h"
#include "ui/qt/record_window.h"
#include "ui/qt/scrolled_page.h"
#include "ui/qt/seismic_class_dlg.h"
#include "ui/qt/spin_button_ctrl.h"
#include "ui/qt/stop_signals.h"

namespace quivo::ui {
namespace {

using res::ControlId;

// Read once, whatever its length; later changes of the current directory do not move it.
std::string StartDirectory()
{
    QString directory = QDir::currentPath();
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory.toStdString();
}

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

}  // namespace

CQuivoDlg::CQuivoDlg(std::string pinnedPort, std::string pinnedDescription, QWidget* parent)
    : QDialog(parent), m_appIcon(AppIcon()), m_strWorkDir(StartDirectory()), m_boxes(*this), m_files(*this),
      m_notices(*this), m_reportTexts(*this), m_preview(*this), m_jobForm(*this),
      m_openedAt(operations::LocalTimeText(std::chrono::system_clock::now())), m_pinnedPort{
                                                                                   std::move(pinnedPort),
                                                                                   std::move(pinnedDescription)}
{
    // No close box and no maximize box; the size is fixed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint);
    m_page = &ScrolledPage(*this);
    m_panel = std::make_unique<QtPanel>(*this, BuildTemplate(*this, *m_page, res::MainPanelTemplate()));
    AddMenuBar();
    FitToScreen(*this, *m_page);
    OnInitDialog();
    ConnectControls();
    m_runner.emplace(*this, m_port, m_strWorkDir, &*m_startValues);
}

CQuivoDlg::~CQuivoDlg() = default;

void CQuivoDlg::OnInitDialog()
{
    m_sysMenu = new QMenu(this);
    m_sysMenu->addSeparator();
    QAction* about = m_sysMenu->addAction(
        QString::fromUtf8(res::kIdsAboutBox.data(), static_cast<qsizetype>(res::kIdsAboutBox.size())));
    connect(about, &QAction::triggered, this, [this] { OnSysCommand(res::IDM_ABOUTBOX); });
    QAction* preview = m_sysMenu->addAction(QStringLiteral("動作図..."));
    connect(preview, &QAction::triggered, this, [this] { OnSysCommand(res::IDM_PREVIEW); });
    QAction* report = m_sysMenu->addAction(QStringLiteral("報告書を作成..."));
    connect(report, &QAction::triggered, this, [this] { OnSysCommand(res::IDM_REPORT); });
    QAction* record = m_sysMenu->addAction(QStringLiteral("作業記録..."));
    connect(record, &QAction::triggered, this, [this] { OnSysCommand(res::IDM_RECORD); });

    setWindowIcon(m_appIcon);

    for (const panel::SetTimeField& field : panel::SetTimeFields()) {
        auto* edit = qobject_cast<CNumEdit*>(Control(field.edit));
        edit->m_nMin = field.min;
        edit->m_nMax = field.max;
        qobject_cast<CSpinButtonCtrl*>(Control(field.spin))->SetRange32(field.min, field.max);
    }
    panel::ApplyStartState(*m_panel);
    m_startValues.emplace(panel::SettingsOnPanel(*m_panel));
    SetUpHistoryList(*qobject_cast<QTableWidget*>(Control(ControlId::HistoryList)));
    ShowPortDescriptions(*qobject_cast<QComboBox*>(Control(ControlId::PortList)));
    OnBnClickedButtonGetPort();
    RegisterToolTips();
    Control(ControlId::PortList)->setFocus();
}

void CQuivoDlg::RegisterToolTips()
{
    // Qt's tooltips have no balloon shape; the texts and the controls are the same.
    for (const res::ToolTip& tip : res::kMainPanelToolTips) {
        QWidget* control = Control(static_cast<ControlId>(tip.control));
        control->setToolTip(QString::fromUtf8(tip.text.data(), static_cast<qsizetype>(tip.text.size())));
        control->installEventFilter(this);
    }
}

bool CQuivoDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    const auto* widget = static_cast<QWidget*>(watched);
    // While an operation runs, input meant for the dialog (or its children) is dropped; boxes
    // and file dialogs the operation opens are windows of their own and take input as usual.
    if (m_inputHeld && IsUserInput(event->type()) && widget->window() == this)
        return true;
    // A disabled control shows no tooltip: the range of a set time that does not apply
    // is no help. (Qt would show it.)
    if (event->type() == QEvent::ToolTip && !widget->isEnabled())
        return true;
    return QDialog::eventFilter(watched, event);
}

void CQuivoDlg::ConnectControls()
{
    for (const panel::OptionRule& use : panel::UseBoxRules())
        connect(qobject_cast<QCheckBox*>(Control(use.control)), &QCheckBox::clicked, this,
                [this, rule = use.rule] { rule(*m_panel); });
    // Only the user's choice counts, as for a list's selection-change notification:
    // selections set by code run no rule.
    for (const panel::OptionRule& condition : panel::ConditionListRules())
        connect(qobject_cast<QComboBox*>(Control(condition.control)), &QComboBox::activated, this,
                [this, rule = condition.rule] { rule(*m_panel); });
    for (const QPushButton* button : findChildren<QPushButton*>()) {
        const int id = ControlIdOf(button);
        if (id != res::kStaticId)
            connect(button, &QPushButton::clicked, this, [this, id] { OnButtonClicked(static_cast<ControlId>(id)); });
    }
}

void CQuivoDlg::SetClickHandler(ControlId button, std::function<void()> handler)
{
    m_clickHandlers[button] = std::move(handler);
}

void CQuivoDlg::OnButtonClicked(ControlId button)
{
    if (const auto found = m_clickHandlers.find(button); found != m_clickHandlers.end() && found->second) {
        // A copy: the handler may replace itself while it runs.
        const std::function<void()> handler = found->second;
        handler();
        return;
    }
    operations::ClickButton(button, {[this] { Quit(); }, [this] { OnBnClickedButtonGetPort(); },
                                     [this] { OnBnClickedButtonSeismicClass(); },
                                     [this](const operations::OperationEntry& operation) {
                                         m_runner->Run([this, &operation](operations::DialogContext& context) {
                                             m_recorder.Run(operation.run, context);
                                         });
                                     }});
}

void CQuivoDlg::Quit()
{
    bool end = false;
    m_runner->Run(
        [this, &end](operations::DialogContext& context) { end = operations::QuitDialog(m_recorder, context).Done(); });
    if (end)
        accept();
}

void CQuivoDlg::reject()
{
    // Escape, a close by the program and the program's stop all end here; the dialog is
    // already gone when the runner passes a stop on after an operation that ended it. While
    // an operation runs, the runner ends the dialog after a stop once the operation has ended.
    if (!isVisible())
        return;
    bool end = false;
    const bool ran = m_runner->Run([this, &end](operations::DialogContext& context) {
        end = m_recorder.Run(operations::SwitchOffRunningTests, context).Done();
    });
    if (ran && (end || ProgramStop().Requested()))
        QDialog::reject();
}

void CQuivoDlg::SetDialogServices(operations::MessageBoxes& boxes, operations::FileChooser& files)
{
    m_operationBoxes = &boxes;
    m_operationFiles = &files;
}

void CQuivoDlg::Carry(const std::function<void()>& call)
{
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [&call] {
            call();
            // The serving loop may be about to wait for the next event; it looks at its end first.
            QAbstractEventDispatcher::instance()->wakeUp();
        },
        Qt::BlockingQueuedConnection);
}

void CQuivoDlg::ServeUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void CQuivoDlg::HoldInput(bool held)
{
    m_inputHeld = held;
    if (held)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

const operations::StopRequest* CQuivoDlg::ProgramStopRequest() const
{
    return &ProgramStop();
}

void CQuivoDlg::EndAfterStop()
{
    QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
}

void CQuivoDlg::OnBnClickedOk()
{
    OnButtonClicked(ControlId::QuitButton);
}

void CQuivoDlg::OnBnClickedButtonGetPort()
{
    panel::OnBnClickedButtonGetPort(*m_panel, operations::PresentPorts(), m_pinnedPort);
}

void CQuivoDlg::OnBnClickedButtonSeismicClass()
{
    CSeismicClassDlg classes(this);
    classes.exec();
}

void CQuivoDlg::OnSysCommand(unsigned command)
{
    switch (command & 0xFFF0) {
    case res::IDM_ABOUTBOX: {
        CAboutDlg about(this);
        about.exec();
        break;
    }
    case res::IDM_PREVIEW:
        operations::OpenPreview(*this);
        break;
    case res::IDM_REPORT:
        OnMakeReport();
        break;
    case res::IDM_RECORD:
        OpenRecordWindow();
        break;
    case res::IDM_JOB_START:
        operations::StartJobFromMenu(*m_runner, *m_checklist);
        break;
    case res::IDM_JOB_STATUS:
        operations::ShowJobChecklist(*m_checklist);
        break;
    default:
        break;
    }
}

void CQuivoDlg::AddMenuBar()
{
    // Above the template's page, in the dialog's layout: the page keeps its size and place.
    m_menuBar = new QMenuBar(this);
    QMenu* tools = m_menuBar->addMenu(QString::fromUtf8(res::kToolsMenuTitle.data(), res::kToolsMenuTitle.size()));
    for (const res::MenuItem& item : res::kToolsMenu) {
        QAction* action = tools->addAction(QString::fromUtf8(item.text.data(), item.text.size()));
        action->setData(item.command);
        connect(action, &QAction::triggered, this, [this, command = item.command] { OnSysCommand(command); });
    }
    layout()->setMenuBar(m_menuBar);
    m_checklist = new CJobChecklistWindow(*this, [this] { operations::EndJobFromChecklist(*m_runner); });
}

void CQuivoDlg::AfterOperation()
{
    m_checklist->ShowStatus(operations::ReadJobStatus());
}

void CQuivoDlg::OpenRecordWindow()
{
    CRecordDlg::Show(*this);
}

void CQuivoDlg::OnMakeReport()
{
    m_runner->Run(
        [this](operations::DialogContext& context) { report::MakeRecordedReport(context, m_recorder, m_openedAt); });
}

void CQuivoDlg::contextMenuEvent(QContextMenuEvent* event)
{
    m_sysMenu->exec(event->globalPos());
}

void CQuivoDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitted again once the window manager has framed the dialog, when the frame is known.
    QTimer::singleShot(0, this, [this] { FitToScreen(*this, *m_page); });
}

void CQuivoDlg::closeEvent(QCloseEvent* event)
{
    // The window system's close (close box, Alt+F4) is not offered; the dialog ends by its
    // quit button or Escape.
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

}  // namespace quivo::ui
