// CQuivoDlg: the main dialog, the program's one window.
#include "ui/win32/quivo_dlg.h"

#include <commctrl.h>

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
#include "platform/system_text/wide_text_win32.h"
#include "report/report_job.h"
#include "res/dialog_template.h"
#include "res/report_tables.h"
#include "res/string_table.h"
#include "res/tool_tips.h"
#include "ui/win32/about_dlg.h"
#include "ui/win32/history_list.h"
#include "ui/win32/message_serving.h"
#include "ui/win32/port_list_drawing.h"
#include "ui/win32/record_window.h"
#include "ui/win32/report_list.h"
#include "ui/win32/seismic_class_dlg.h"
#include "ui/win32/system_menu.h"

namespace quivo::ui {
namespace {

// Sent to the dialog with a pointer to a call to run on its thread (lParam).
constexpr UINT kCarriedCall = WM_APP + 0x51;
// Posted once a carried call has run, to wake the loop that serves the dialog meanwhile.
constexpr UINT kCarriedCallRan = WM_APP + 0x52;
// Posted from WM_DPICHANGED: the dialog is fitted to the screen again once it is scaled.
constexpr UINT kFitAfterDpiChange = WM_APP + 0x60;
// Posted from WM_NEXTDLGCTL (Tab, Shift+Tab): the control that took the focus is scrolled into view.
constexpr UINT kShowFocus = WM_APP + 0x61;

using res::ControlId;

constexpr DialogStyle kMainDialogStyle{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_CENTER, WS_EX_APPWINDOW};
constexpr int kIconResource = 128;

HICON LoadAppIcon(int metricX, int metricY)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_SHARED));
}

// Read once, whatever its length; later changes of the current directory do not move it.
std::string StartDirectory()
{
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::wstring directory(length, L'\0');
    directory.resize(GetCurrentDirectoryW(length, directory.data()));
    if (directory.empty() || directory.back() != L'\\')
        directory += L'\\';
    return platform::Utf8FromUtf16(directory);
}

}  // namespace

CQuivoDlg::CQuivoDlg(std::string pinnedPort, std::string pinnedDescription)
    : TemplateDialog(res::MainPanelTemplate(), kMainDialogStyle), m_appIcon(LoadAppIcon(SM_CXICON, SM_CYICON)),
      m_smallIcon(LoadAppIcon(SM_CXSMICON, SM_CYSMICON)), m_boxes(*this), m_files(*this), m_notices(*this),
      m_reportTexts(*this), m_preview(*this),
      m_jobForm(*this), m_pinnedPort{std::move(pinnedPort), std::move(pinnedDescription)},
      m_openedAt(operations::LocalTimeText(std::chrono::system_clock::now()))
{}

// The window goes before the link: a modeless dialog's operations are over by then.
CQuivoDlg::~CQuivoDlg()
{
    m_runner.reset();
    if (m_hWnd != nullptr)
        DestroyWindow(m_hWnd);
}

BOOL CQuivoDlg::OnInitDialog()
{
    m_strWorkDir = StartDirectory();
    m_panel = std::make_unique<Win32Panel>(m_hWnd);
    // The lists hold their items as soon as the dialog exists, before the start state.
    for (ControlId list : panel::ListControls())
        m_panel->SetItems(list, panel::ListItems(list));
    SetUpSetTimeFields();

    AppendAboutItem(m_hWnd, res::kIdsAboutBox);
    AppendPreviewItem(m_hWnd);
    AppendReportItem(m_hWnd);
    AppendRecordItem(m_hWnd);
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_appIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));

    panel::ApplyStartState(*m_panel);
    m_startValues.emplace(panel::SettingsOnPanel(*m_panel));
    m_runner.emplace(*this, m_port, m_strWorkDir, &*m_startValues);
    SetUpHistoryList(Control(ControlId::HistoryList));
    OnBnClickedButtonGetPort();
    RegisterToolTips();
    GreyCloseCommand(m_hWnd);
    AddToolsMenuBar(m_hWnd);
    m_checklist = std::make_unique<CJobChecklistWindow>(m_hWnd, [this] { operations::EndJobFromChecklist(*m_runner); });
    FitToWorkArea();
    // The focus goes to the first tab stop, the port list.
    return TRUE;
}

void CQuivoDlg::FitToWorkArea()
{
    ui::FitToWorkArea(m_hWnd, res::MainPanelTemplate().cx, res::MainPanelTemplate().cy);
}

void CQuivoDlg::SetUpSetTimeFields()
{
    for (const panel::SetTimeField& field : panel::SetTimeFields()) {
        CNumEdit& edit = m_numEdits[field.edit];
        edit.SubclassWindow(Control(field.edit));
        edit.m_nMin = field.min;
        edit.m_nMax = field.max;
        SendMessageW(Control(field.spin), UDM_SETRANGE32, static_cast<WPARAM>(field.min), field.max);
    }
}

void CQuivoDlg::RegisterToolTips()
{
    m_toolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    for (const res::ToolTip& tip : res::kMainPanelToolTips) {
        std::wstring text = platform::Utf16FromUtf8(tip.text).value_or(L"");
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // The control's own window is the tool; the tooltip watches its mouse messages
        // itself, as the dialog manager's loop relays none. A disabled control gets none,
        // so its tip does not show.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_hWnd;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(static_cast<ControlId>(tip.control)));
        tool.lpszText = text.data();
        SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // The port list's tip is the selected port's description, asked for when it shows.
    TTTOOLINFOW portTool{};
    portTool.cbSize = sizeof portTool;
    portTool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    portTool.hwnd = m_hWnd;
    portTool.uId = reinterpret_cast<UINT_PTR>(Control(ControlId::PortList));
    portTool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&portTool));
}

void CQuivoDlg::OnPortToolTip(NMTTDISPINFOW& tip)
{
    const int selected = m_panel->Selection(ControlId::PortList);
    const std::vector<std::string> descriptions = m_panel->ItemDescriptions(ControlId::PortList);
    m_portTip = selected < 0 ? std::wstring{}
                             : platform::Utf16FromUtf8(descriptions[static_cast<std::size_t>(selected)]).value_or(L"");
    tip.lpszText = m_portTip.data();
}

void CQuivoDlg::SetDialogServices(operations::MessageBoxes& boxes, operations::FileChooser& files)
{
    m_operationBoxes = &boxes;
    m_operationFiles = &files;
}

void CQuivoDlg::Carry(const std::function<void()>& call)
{
    SendMessageW(m_hWnd, kCarriedCall, 0, reinterpret_cast<LPARAM>(&call));
}

void CQuivoDlg::ServeUntil(const std::function<bool()>& done)
{
    ServeMessagesUntil(done, m_inputHeld ? m_hWnd : nullptr);
}

void CQuivoDlg::HoldInput(bool held)
{
    // Keys and clicks that came while the operation ran would otherwise reach the dialog
    // now, after the operation they were given during.
    if (!held)
        DropQueuedInput(m_hWnd);
    m_inputHeld = held;
}

std::optional<INT_PTR> CQuivoDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kCarriedCall:
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        // The serving loop wakes for posted messages only; this one makes it look at its end.
        PostMessageW(m_hWnd, kCarriedCallRan, 0, 0);
        return TRUE;
    case kCarriedCallRan:
        return TRUE;
    case WM_COMMAND:
        // The menu bar's commands: no control, notification 0.
        if (lParam == 0 && HIWORD(wParam) == 0 && OnSysCommand(LOWORD(wParam)))
            return TRUE;
        if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return TRUE;
        break;
    case WM_DRAWITEM:
        if (wParam == static_cast<WPARAM>(ControlId::PortList)) {
            DrawPortEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                          m_panel->ItemDescriptions(ControlId::PortList));
            return TRUE;
        }
        break;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == m_toolTip && header->code == TTN_GETDISPINFOW &&
            header->idFrom == reinterpret_cast<UINT_PTR>(Control(ControlId::PortList))) {
            OnPortToolTip(*reinterpret_cast<NMTTDISPINFOW*>(lParam));
            return TRUE;
        }
        if (header->idFrom == static_cast<UINT_PTR>(ControlId::HistoryList) && header->code == NM_CUSTOMDRAW) {
            SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT,
                              OnNMCustomdrawHistoryList(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam)));
            return TRUE;
        }
        break;
    }
    case WM_SYSCOMMAND:
        if (OnSysCommand(static_cast<UINT>(wParam)))
            return TRUE;
        break;
    case WM_PAINT:
        if (OnPaint())
            return TRUE;
        break;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(m_appIcon);
    case WM_ENDSESSION:
        // The user signs out or the system shuts down: this process ends once the message
        // returns, so the tests still running are switched off now, whatever the outcome.
        if (wParam != FALSE)
            SwitchOffRunningTests();
        return TRUE;
    case WM_DPICHANGED:
        // The dialog manager scales the dialog and its controls from the template's origin;
        // the list's columns and the fit to the screen are ours, done once it has.
        ScrollHome(m_hWnd);
        ScaleReportColumns(Control(ControlId::HistoryList), res::kHistoryColumns, LOWORD(wParam));
        PostMessageW(m_hWnd, kFitAfterDpiChange, 0, 0);
        break;
    case kFitAfterDpiChange:
        FitToWorkArea();
        return TRUE;
    case WM_NEXTDLGCTL:
        PostMessageW(m_hWnd, kShowFocus, 0, 0);
        break;
    case kShowFocus:
        ScrollIntoView(m_hWnd, GetFocus());
        return TRUE;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
        if (OnScrollMessage(m_hWnd, message, wParam, lParam))
            return TRUE;
        break;
    default:
        break;
    }
    return TemplateDialog::OnMessage(message, wParam, lParam);
}

bool CQuivoDlg::OnCommand(WORD id, WORD notification, HWND control)
{
    const auto controlId = static_cast<ControlId>(id);
    if (notification == CBN_SELCHANGE) {
        for (const panel::OptionRule& condition : panel::ConditionListRules())
            if (condition.control == controlId)
                condition.rule(*m_panel);
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    if (notification != BN_CLICKED)
        return false;
    // A disabled button cannot be clicked on Windows; under Wine BM_CLICK still notifies.
    if (control != nullptr && !IsWindowEnabled(control))
        return true;
    for (const panel::OptionRule& use : panel::UseBoxRules())
        if (use.control == controlId) {
            use.rule(*m_panel);
            return true;
        }
    OnButtonClicked(controlId);
    return true;
}

void CQuivoDlg::OnButtonClicked(ControlId button)
{
    operations::ClickButton(button, {[this] { OnBnClickedOk(); }, [this] { OnBnClickedButtonGetPort(); },
                                     [this] { OnBnClickedButtonSeismicClass(); },
                                     [this](const operations::OperationEntry& operation) {
                                         m_runner->Run([this, &operation](operations::DialogContext& context) {
                                             m_recorder.Run(operation.run, context);
                                         });
                                     }});
}

void CQuivoDlg::OnBnClickedOk()
{
    bool end = false;
    const bool ran = m_runner->Run(
        [this, &end](operations::DialogContext& context) { end = operations::QuitDialog(m_recorder, context).Done(); });
    if (ran && end)
        EndDialog(IDOK);
}

bool CQuivoDlg::SwitchOffRunningTests()
{
    bool off = false;
    const bool ran = m_runner->Run([this, &off](operations::DialogContext& context) {
        off = m_recorder.Run(operations::SwitchOffRunningTests, context).Done();
    });
    return ran && off;
}

void CQuivoDlg::OnCancel()
{
    if (SwitchOffRunningTests())
        EndDialog(IDCANCEL);
}

void CQuivoDlg::OnBnClickedButtonGetPort()
{
    panel::OnBnClickedButtonGetPort(*m_panel, operations::PresentPorts(), m_pinnedPort);
    FitPortDropDown(Control(ControlId::PortList), m_panel->ItemDescriptions(ControlId::PortList));
}

void CQuivoDlg::OnBnClickedButtonSeismicClass()
{
    CSeismicClassDlg classes;
    classes.DoModal(m_hWnd);
}

bool CQuivoDlg::OnSysCommand(UINT command)
{
    if ((command & 0xFFF0) == res::IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal(m_hWnd);
        return true;
    }
    if ((command & 0xFFF0) == res::IDM_PREVIEW) {
        operations::OpenPreview(*this);
        return true;
    }
    if ((command & 0xFFF0) == res::IDM_REPORT) {
        OnMakeReport();
        return true;
    }
    if ((command & 0xFFF0) == res::IDM_JOB_START) {
        operations::StartJobFromMenu(*m_runner, *m_checklist);
        return true;
    }
    if ((command & 0xFFF0) == res::IDM_JOB_STATUS) {
        operations::ShowJobChecklist(*m_checklist);
        return true;
    }
    if ((command & 0xFFF0) == res::IDM_RECORD) {
        OpenRecordWindow();
        return true;
    }
    // The close command is greyed; Alt+F4 must not reach it either, since a dialog turns a
    // close into its cancel command.
    return (command & 0xFFF0) == SC_CLOSE;
}

void CQuivoDlg::OpenRecordWindow()
{
    CRecordWindow::Show(m_hWnd);
}

void CQuivoDlg::OnMakeReport()
{
    m_runner->Run(
        [this](operations::DialogContext& context) { report::MakeRecordedReport(context, m_recorder, m_openedAt); });
}

void CQuivoDlg::AfterOperation()
{
    m_checklist->ShowStatus(operations::ReadJobStatus());
}

bool CQuivoDlg::OnPaint()
{
    if (!IsIconic(m_hWnd))
        return false;
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(context), 0);
    RECT client;
    GetClientRect(m_hWnd, &client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(context, x, y, m_appIcon);
    EndPaint(m_hWnd, &paint);
    return true;
}

}  // namespace quivo::ui
