// The main dialog as the user finds it: the start state read back from the controls, the
// system menu, the tooltips, the icon, the ways it ends, and the option groups following
// clicks and picks.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <set>

#include "panel/panel_template.h"
#include "platform/system_text/wide_text_win32.h"
#include "quivo_version.h"
#include "res/dialog_template.h"
#include "tests/support/state_folder.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "tests/ui/win32/modal_watch.h"
#include "ui/win32/dialog_scroller.h"
#include "ui/win32/preview_window.h"
#include "ui/win32/system_menu.h"
#include "ui/win32/window_text.h"

namespace quivo::ui::testing {
namespace {

using res::ControlId;
using enum res::ControlId;

class MainDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog_ = OpenMainDialog();
        ASSERT_NE(dialog_->GetSafeHwnd(), nullptr);
    }
    HWND Window() const { return dialog_->GetSafeHwnd(); }
    HWND Control(ControlId id) const { return dialog_->Control(id); }
    int CurrentSelection(ControlId id) const { return static_cast<int>(SendMessageW(Control(id), CB_GETCURSEL, 0, 0)); }
    std::string ShownText(ControlId id) const { return platform::Utf8FromUtf16(WindowText(Control(id))); }

    std::unique_ptr<CQuivoDlg> dialog_;
};

TEST_F(MainDialog, StartStateAsTheControlsShowIt)
{
    for (auto [box, ticked] : std::vector<std::pair<ControlId, bool>>{
             {ARelayCheck, true}, {BRelayCheck, false}, {CRelayCheck, false}, {BuzzerCheck, true}, {RecordCheck, true}})
        EXPECT_EQ(SendMessageW(Control(box), BM_GETCHECK, 0, 0), ticked ? BST_CHECKED : BST_UNCHECKED)
            << static_cast<int>(box);

    struct Shown {
        ControlId list;
        int position;
        const char* text;
    };
    for (const Shown& s : std::vector<Shown>{{AIntensityList, 34, "4.5"},
                                             {BIntensityList, 54, "2.5"},
                                             {CIntensityList, 65, "1.4"},
                                             {RecordStartList, 54, "2.5"},
                                             {RecordEndList, 69, "1.0"},
                                             {AContinuationList, 0, "1"},
                                             {BContinuationList, 0, "1"},
                                             {CContinuationList, 0, "1"},
                                             {AMillisecondList, 0, "0"},
                                             {BMillisecondList, 0, "0"},
                                             {CMillisecondList, 0, "0"},
                                             {AOffList, 0, "停止ボタンが押されたらリレーOFF"},
                                             {BOffList, 0, "停止ボタンが押されたらリレーOFF"},
                                             {COnList, 0, "A警報リレーがONの後"},
                                             {COffList, 0, "停止ボタンが押されたらリレーOFF"},
                                             {BuzzerConditionList, 0, "A警報リレーがONの間"}}) {
        EXPECT_EQ(CurrentSelection(s.list), s.position) << static_cast<int>(s.list);
        EXPECT_EQ(ShownText(s.list), s.text) << static_cast<int>(s.list);
    }

    for (ControlId spin : {ASetTimeSpin, BSetTimeSpin, CSetTimeSpin, BuzzerSetTimeSpin})
        EXPECT_EQ(SendMessageW(Control(spin), UDM_GETPOS32, 0, 0), 60) << static_cast<int>(spin);
    for (ControlId edit : {ASetTimeEdit, BSetTimeEdit, CSetTimeEdit, BuzzerSetTimeEdit})
        EXPECT_EQ(ShownText(edit), "60") << static_cast<int>(edit);
    EXPECT_EQ(ShownText(MaxIntensityBox), "");
    EXPECT_EQ(SendMessageW(Control(HistoryList), LVM_GETITEMCOUNT, 0, 0), 0);

    const std::set<ControlId> disabled = {ASetTimeSpin,      ASetTimeEdit,     AMillisecondList,  BIntensityList,
                                          BContinuationList, BOffList,         BSetTimeSpin,      BSetTimeEdit,
                                          BMillisecondList,  COnList,          COffList,          CSetTimeSpin,
                                          CSetTimeEdit,      CMillisecondList, BuzzerSetTimeSpin, BuzzerSetTimeEdit,
                                          ATestStopButton,   BTestStopButton,  CTestStopButton,   BuzzerTestStopButton};
    for (ControlId id : panel::InteractiveControls())
        EXPECT_EQ(IsWindowEnabled(Control(id)) == FALSE, disabled.contains(id)) << static_cast<int>(id);
}

TEST_F(MainDialog, SpinRangesAndFieldBounds)
{
    for (auto [spin, lower] : std::vector<std::pair<ControlId, INT>>{
             {ASetTimeSpin, 0}, {BSetTimeSpin, 0}, {CSetTimeSpin, 0}, {BuzzerSetTimeSpin, 1}}) {
        INT low = -1;
        INT high = -1;
        SendMessageW(Control(spin), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
        EXPECT_EQ(low, lower) << static_cast<int>(spin);
        EXPECT_EQ(high, 604800) << static_cast<int>(spin);
    }
}

TEST_F(MainDialog, ArrowKeysInAFieldStepItsSpinWithinTheRange)
{
    const HWND edit = Control(BuzzerSetTimeEdit);
    EnableWindow(edit, TRUE);
    EnableWindow(Control(BuzzerSetTimeSpin), TRUE);
    SetFocus(edit);
    SendMessageW(edit, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(ShownText(BuzzerSetTimeEdit), "61");
    SetWindowTextW(edit, L"1");
    SendMessageW(edit, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(ShownText(BuzzerSetTimeEdit), "1") << "the lowest buzzer time is 1";
    SetWindowTextW(edit, L"604800");
    SendMessageW(edit, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(ShownText(BuzzerSetTimeEdit), "604800");
}

TEST_F(MainDialog, SystemMenuHoldsTheAboutItemAndAGreyedClose)
{
    const HMENU menu = GetSystemMenu(Window(), FALSE);
    ASSERT_NE(menu, nullptr);
    wchar_t text[64] = {};
    ASSERT_GT(GetMenuStringW(menu, res::IDM_ABOUTBOX, text, 64, MF_BYCOMMAND), 0);
    EXPECT_EQ(platform::Utf8FromUtf16(text), "バージョン情報 Quivo(&A)...");
    // A separator, then the about item; the preview's and others follow it.
    int about = -1;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (GetMenuItemID(menu, i) == res::IDM_ABOUTBOX)
            about = i;
    ASSERT_GT(about, 0);
    EXPECT_TRUE(GetMenuState(menu, about - 1, MF_BYPOSITION) & MF_SEPARATOR);
    ASSERT_GT(GetMenuStringW(menu, res::IDM_PREVIEW, text, 64, MF_BYCOMMAND), 0);
    EXPECT_EQ(platform::Utf8FromUtf16(text), "動作図...");
    EXPECT_TRUE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
}

// 「ツール」 in the menu bar holds the dialog's tools in order, each running its command as the
// menu sends it; the template's client area stays whole below the bar.
TEST_F(MainDialog, MenuBarHoldsTheToolsInOrderEachRunningItsCommand)
{
    const HMENU bar = GetMenu(Window());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    wchar_t text[64] = {};
    GetMenuStringW(bar, 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(platform::Utf8FromUtf16(text), "ツール");
    const HMENU tools = GetSubMenu(bar, 0);
    std::vector<std::pair<std::string, UINT>> shown;
    for (int i = 0; i < GetMenuItemCount(tools); ++i) {
        GetMenuStringW(tools, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        shown.emplace_back(platform::Utf8FromUtf16(text), GetMenuItemID(tools, i));
    }
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, UINT>>{{"作業を開始...", res::IDM_JOB_START},
                                                                {"作業の状況", res::IDM_JOB_STATUS},
                                                                {"動作図...", res::IDM_PREVIEW},
                                                                {"報告書を作成...", res::IDM_REPORT},
                                                                {"作業記録...", res::IDM_RECORD}}));

    const auto choose = [this](UINT command) { SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(command, 0), 0); };
    const auto opens = [&](UINT command) {
        std::string caption;
        {
            ModalWatch watch(
                Window(), [&caption](HWND modal) { caption = platform::Utf8FromUtf16(WindowText(modal)); }, false,
                std::chrono::seconds(2));
            choose(command);
        }
        return caption;
    };
    // A job may be open in the user's state folder: the start is asked only where none is.
    const std::string state = (std::filesystem::temp_directory_path() / "quivo-menu-state").string();
    const quivo::testing::ScratchStateFolder folder(state);
    EXPECT_EQ(opens(res::IDM_JOB_START), "作業を開始");
    EXPECT_FALSE(IsWindowVisible(dialog_->Checklist().Window()));
    choose(res::IDM_JOB_STATUS);
    EXPECT_TRUE(IsWindowVisible(dialog_->Checklist().Window())) << "作業の状況 brings the checklist forward";
    choose(res::IDM_PREVIEW);
    EXPECT_NE(CPreviewWindow::Of(Window()), nullptr) << "動作図... opens the preview";
    EXPECT_EQ(opens(res::IDM_REPORT), "報告書を作成");
    EXPECT_EQ(opens(res::IDM_RECORD), "") << "作業記録... opens no dialog of this one's";

    RECT client{};
    GetClientRect(Window(), &client);
    RECT content{0, 0, res::MainPanelTemplate().cx, res::MainPanelTemplate().cy};
    MapDialogRect(Window(), &content);
    EXPECT_EQ(client.right, content.right);
    EXPECT_EQ(client.bottom, content.bottom);
}

TEST(SystemMenu, EmptyAboutTextAddsNothing)
{
    const auto dialog = OpenMainDialog();
    const HMENU menu = GetSystemMenu(dialog->GetSafeHwnd(), FALSE);
    const int before = GetMenuItemCount(menu);
    AppendAboutItem(dialog->GetSafeHwnd(), "");
    EXPECT_EQ(GetMenuItemCount(menu), before);
}

TEST_F(MainDialog, AboutCommandOpensTheAboutBoxWhateverItsLowBits)
{
    for (UINT command : {res::IDM_ABOUTBOX, res::IDM_ABOUTBOX | 0x000F}) {
        std::string caption;
        std::string name;
        std::string build;
        bool iconShown = false;
        {
            ModalWatch watch(Window(), [&](HWND about) {
                caption = platform::Utf8FromUtf16(WindowText(about));
                name = platform::Utf8FromUtf16(WindowText(GetDlgItem(about, 1101)));
                build = platform::Utf8FromUtf16(WindowText(GetDlgItem(about, 1102)));
                for (HWND child = GetWindow(about, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                    if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
                        SendMessageW(child, STM_GETICON, 0, 0) != 0)
                        iconShown = true;
                PressButton(about, IDOK);
            });
            SendMessageW(Window(), WM_SYSCOMMAND, command, 0);
        }
        EXPECT_EQ(caption, "バージョン情報 Quivo") << command;
        EXPECT_EQ(name, "Tremolux 設定, Version 1.0");
        EXPECT_EQ(build, kQuivoVersion) << "the build's full version on a line of its own";
        EXPECT_TRUE(iconShown) << "icon 128 in the about box";
    }
}

TEST_F(MainDialog, CaptionIconsAndDragIcon)
{
    EXPECT_EQ(platform::Utf8FromUtf16(WindowText(Window())), "Tremolux 設定");
    EXPECT_NE(SendMessageW(Window(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(Window(), WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_NE(SendMessageW(Window(), WM_QUERYDRAGICON, 0, 0), 0);
}

TEST_F(MainDialog, BalloonTooltipsOnTheirControls)
{
    const HWND tips = dialog_->ToolTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(tips, GWL_STYLE) & TTS_BALLOON);
    EXPECT_TRUE(GetWindowLongPtrW(tips, GWL_STYLE) & TTS_ALWAYSTIP);
    const std::map<ControlId, std::string> expected = {
        {GetPortButton, "PCに接続しているポート(COM)を取得します"},
        {PcExitButton, "強制的にPCモードを解除します"},
        {ImportButton, "設定内容をファイルから読み込みます"},
        {ExportButton, "設定内容をファイルに書き込みます"},
        {ASetTimeEdit, "0~604800"},
        {BSetTimeEdit, "0~604800"},
        {CSetTimeEdit, "0~604800"},
        {BuzzerSetTimeEdit, "1~604800"},
    };
    // And the port list's, whose text is the selected port's description (below).
    ASSERT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), static_cast<LRESULT>(expected.size() + 1));
    for (const auto& [control, text] : expected) {
        wchar_t buffer[128] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = Window();
        tool.uId = reinterpret_cast<UINT_PTR>(Control(control));
        tool.lpszText = buffer;
        ASSERT_TRUE(SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
            << static_cast<int>(control);
        EXPECT_TRUE(tool.uFlags & TTF_IDISHWND);
        SendMessageW(tips, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(platform::Utf8FromUtf16(buffer), text) << static_cast<int>(control);
    }
}

TEST_F(MainDialog, EscapeEndsAtOnceWithoutAQuestion)
{
    ModalWatch none(
        Window(), [](HWND) {}, false, std::chrono::milliseconds(300));
    SendMessageW(Window(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(dialog_->Ended());
    EXPECT_EQ(dialog_->Result(), IDCANCEL);
    EXPECT_FALSE(none.Seen());
}

TEST_F(MainDialog, CloseCommandDoesNothing)
{
    SendMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpMessages();
    EXPECT_FALSE(dialog_->Ended());
    EXPECT_TRUE(IsWindowVisible(Window()));
}

TEST_F(MainDialog, StartDirectoryEndsInABackslashAndStaysPut)
{
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    const std::string expected =
        platform::Utf8FromUtf16(current) + (platform::Utf8FromUtf16(current).ends_with("\\") ? "" : "\\");
    EXPECT_EQ(dialog_->WorkDir(), expected);
    SetCurrentDirectoryW(L"C:\\");
    EXPECT_EQ(dialog_->WorkDir(), expected);
    SetCurrentDirectoryW(current);
}

TEST_F(MainDialog, UseBoxesAndConditionListsEnableTheirGroups)
{
    Click(*dialog_, BRelayCheck);
    EXPECT_EQ(SendMessageW(Control(BRelayCheck), BM_GETCHECK, 0, 0), BST_CHECKED);
    for (ControlId id : {BIntensityList, BContinuationList, BOffList})
        EXPECT_TRUE(IsWindowEnabled(Control(id))) << static_cast<int>(id);
    for (ControlId id : {BSetTimeEdit, BSetTimeSpin, BMillisecondList})
        EXPECT_FALSE(IsWindowEnabled(Control(id))) << static_cast<int>(id);

    Pick(*dialog_, BOffList, 1);
    for (ControlId id : {BSetTimeEdit, BSetTimeSpin, BMillisecondList})
        EXPECT_TRUE(IsWindowEnabled(Control(id))) << static_cast<int>(id);
    Pick(*dialog_, BOffList, 2);
    EXPECT_FALSE(IsWindowEnabled(Control(BSetTimeEdit)));

    Click(*dialog_, BuzzerCheck);
    EXPECT_FALSE(IsWindowEnabled(Control(BuzzerConditionList)));
    Click(*dialog_, BuzzerCheck);
    Pick(*dialog_, BuzzerConditionList, 3);
    EXPECT_TRUE(IsWindowEnabled(Control(BuzzerSetTimeEdit)));

    // A selection set by code is no user's pick and runs no rule.
    SendMessageW(Control(AOffList), CB_SETCURSEL, 1, 0);
    EXPECT_FALSE(IsWindowEnabled(Control(ASetTimeEdit)));
}

TEST_F(MainDialog, ClickOnADisabledButtonIsDropped)
{
    // Wine delivers BN_CLICKED for BM_CLICK on a disabled button; Windows does not. The
    // dialog drops such a click, so the stop button of a test that does not run sends nothing.
    ModalWatch none(
        Window(), [](HWND) {}, false, std::chrono::milliseconds(300));
    Click(*dialog_, ATestStopButton);
    EXPECT_FALSE(none.Seen());
}

TEST_F(MainDialog, HistoryListDrawingIsAnsweredThroughTheDialog)
{
    // The dialog answers a notification in DWLP_MSGRESULT; the list reads it from there.
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = Control(HistoryList);
    draw.nmcd.hdr.idFrom = static_cast<UINT_PTR>(HistoryList);
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    EXPECT_TRUE(SendMessageW(Window(), WM_NOTIFY, draw.nmcd.hdr.idFrom, reinterpret_cast<LPARAM>(&draw)));
    EXPECT_EQ(GetWindowLongPtrW(Window(), DWLP_MSGRESULT), CDRF_NOTIFYITEMDRAW);
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    draw.nmcd.dwItemSpec = 3;
    SendMessageW(Window(), WM_NOTIFY, draw.nmcd.hdr.idFrom, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(GetWindowLongPtrW(Window(), DWLP_MSGRESULT), CDRF_NOTIFYSUBITEMDRAW);
    EXPECT_EQ(draw.clrTextBk, RGB(240, 240, 240));
}

TEST(Manifest, CommonControlsSixAndPerMonitorDpiAwareness)
{
    // The test programs link the program's resources, manifest included. Its dependency
    // loads the side-by-side common controls 6 (Wine's DllGetVersion says 5.81 there, so
    // the module's place tells).
    const HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(controls, path, MAX_PATH);
    std::string place = platform::Utf8FromUtf16(path);
    std::transform(place.begin(), place.end(), place.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_NE(place.find("\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos)
        << place;
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()), DPI_AWARENESS_PER_MONITOR_AWARE);
    EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(128), RT_GROUP_ICON), nullptr);
}

// The new dialog gets the focus once it is the active window. On a busy machine the tests'
// programs share one Wine desktop, and another one may hold the foreground, so the system
// never activates this one: it is activated here as the system would, and the dialog then
// gives the focus to the control it chose when it opened.
TEST_F(MainDialog, FocusStartsOnThePortList)
{
    SetActiveWindow(Window());
    PumpMessages();
    EXPECT_EQ(GetFocus(), Control(PortList));
}

// How many pixels the dialog's painting of the port list's first entry in `state` leaves
// in other than the window colour.
int InkOfEntry(const CQuivoDlg& dialog, UINT state)
{
    constexpr int kWidth = 600, kHeight = 24;
    const HWND list = dialog.Control(PortList);
    HDC screen = GetDC(list);
    HDC context = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    const HGDIOBJ oldBitmap = SelectObject(context, bitmap);
    const HGDIOBJ oldFont = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = static_cast<UINT>(PortList);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = list;
    item.hDC = context;
    item.rcItem = {0, 0, kWidth, kHeight};
    SendMessageW(dialog.GetSafeHwnd(), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    int ink = 0;
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            ink += GetPixel(context, x, y) != background ? 1 : 0;
    SelectObject(context, oldFont);
    SelectObject(context, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(context);
    ReleaseDC(list, screen);
    return ink;
}

// The port list draws its entries itself: each name with its device's description in the
// drop-down, widened for them, while the list's text stays the name an operation opens.
TEST(MainDialogPortList, ShowsDescriptionsBesideTheNamesItOpens)
{
    const auto dialog = OpenMainDialog("COM250", "デモ用の模擬装置");
    const HWND list = dialog->Control(PortList);
    EXPECT_EQ(GetWindowLongW(list, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS),
              CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    EXPECT_EQ(platform::Utf8FromUtf16(WindowText(list)), "COM250");
    EXPECT_EQ(dialog->Controls().ItemDescriptions(PortList).front(), "デモ用の模擬装置");
    RECT closed{};
    GetWindowRect(list, &closed);
    const auto dropped = SendMessageW(list, CB_GETDROPPEDWIDTH, 0, 0);
    EXPECT_GT(dropped, closed.right - closed.left);

    // Its tip is the selected port's description.
    wchar_t tipText[128] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = dialog->GetSafeHwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(list);
    tool.lpszText = tipText;
    SendMessageW(dialog->ToolTips(), TTM_GETTEXTW, std::size(tipText), reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(platform::Utf8FromUtf16(tipText), "デモ用の模擬装置");

    // The dialog paints an entry: in the drop-down more than in the field, which has the name only.
    EXPECT_GT(InkOfEntry(*dialog, 0), InkOfEntry(*dialog, ODS_COMBOBOXEDIT));
    EXPECT_GT(InkOfEntry(*dialog, ODS_COMBOBOXEDIT), 0);
}

// A dialog larger than the screen's work area (as the template at 150 % on a laptop) fits the
// work area with scroll bars that bring every control into view and back; a spin's own
// scroll messages scroll nothing.
TEST(MainDialogFit, ScrollBarsReachAllOfADialogLargerThanTheScreen)
{
    const auto dialog = OpenMainDialog();
    const HWND window = dialog->GetSafeHwnd();
    const auto clientTop = [&](ControlId id) {
        RECT place{};
        GetWindowRect(dialog->Control(id), &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        return place.top;
    };
    const auto scrollPosition = [&](int bar) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(window, bar, &info);
        return info;
    };
    const int before = clientTop(BuzzerSetTimeEdit);

    FitToWorkArea(window, 2000, 2000);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT place{};
    GetWindowRect(window, &place);
    EXPECT_GE(place.left, monitor.rcWork.left);
    EXPECT_GE(place.top, monitor.rcWork.top);
    EXPECT_LE(place.right, monitor.rcWork.right);
    EXPECT_LE(place.bottom, monitor.rcWork.bottom);
    const auto style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_TRUE(style & WS_HSCROLL);

    SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
    const SCROLLINFO bottom = scrollPosition(SB_VERT);
    EXPECT_EQ(bottom.nPos, bottom.nMax - static_cast<int>(bottom.nPage) + 1);
    EXPECT_GT(bottom.nPos, 0);
    EXPECT_EQ(clientTop(BuzzerSetTimeEdit), before - bottom.nPos);

    SendMessageW(window, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(dialog->Control(BuzzerSetTimeSpin)));
    EXPECT_EQ(scrollPosition(SB_VERT).nPos, bottom.nPos);
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_LT(scrollPosition(SB_VERT).nPos, bottom.nPos);
    SendMessageW(window, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(clientTop(BuzzerSetTimeEdit), before);

    // Tab onto a control out of sight scrolls it into view. The focus needs the dialog active,
    // which the system may not make it while another test program holds the shared desktop's
    // foreground: it is activated as the system would.
    SetActiveWindow(window);
    PumpMessages();
    SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
    ASSERT_LT(clientTop(PortList), 0);
    SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog->Control(PortList)), TRUE);
    PumpMessages();
    EXPECT_EQ(GetFocus(), dialog->Control(PortList));
    EXPECT_GE(clientTop(PortList), 0);
    SendMessageW(window, WM_VSCROLL, SB_TOP, 0);

    // Back at the template's own size, which the tests' screen holds: no bars.
    FitToWorkArea(window, res::MainPanelTemplate().cx, res::MainPanelTemplate().cy);
    EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
    EXPECT_EQ(clientTop(BuzzerSetTimeEdit), before);
}

}  // namespace
}  // namespace quivo::ui::testing
