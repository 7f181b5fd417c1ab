// The dialogs as the templates of res/ make them: every control of template 102 with its
// class, style and text, the item lists, the spins on their fields, the tab order, the
// font with glyphs for every Japanese text, and the small dialogs.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "panel/panel_template.h"
#include "platform/system_text/wide_text_win32.h"
#include "res/dialog_template.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "tests/ui/win32/modal_watch.h"
#include "ui/win32/report_list.h"
#include "ui/win32/seismic_class_dlg.h"
#include "ui/win32/wait_notice_dialog.h"
#include "ui/win32/window_text.h"

namespace quivo::ui::testing {
namespace {

using res::ItemKind;

std::wstring ClassOf(HWND window)
{
    // Names longer than 63 characters come back cut off, which the compared class names never
    // reach.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

LONG_PTR StyleOf(HWND window)
{
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// Each test opens a main dialog of its own in SetUp.
class MainTemplate : public ::testing::Test {
protected:
    void SetUp() override { dialog_ = OpenMainDialog(); }
    HWND Window() const { return dialog_->GetSafeHwnd(); }
    std::unique_ptr<CQuivoDlg> dialog_;
};

TEST_F(MainTemplate, EveryControlWithItsClassStyleAndText)
{
    struct Expected {
        const wchar_t* windowClass;
        LONG_PTR styleBits;
    };
    // Each kind lists only the style bits it must have set. Other bits are free, because the check
    // below masks with these.
    const std::map<ItemKind, Expected> byKind = {
        {ItemKind::CheckBox, {L"Button", BS_AUTOCHECKBOX | WS_TABSTOP}},
        {ItemKind::PushButton, {L"Button", BS_PUSHBUTTON | WS_TABSTOP}},
        {ItemKind::DefaultPushButton, {L"Button", BS_DEFPUSHBUTTON | WS_TABSTOP}},
        {ItemKind::DropList, {L"ComboBox", CBS_DROPDOWNLIST | WS_TABSTOP}},
        {ItemKind::NumEdit, {L"Edit", ES_NUMBER | ES_RIGHT | WS_TABSTOP}},
        {ItemKind::ReadOnlyEdit, {L"Edit", ES_READONLY | ES_CENTER | WS_TABSTOP}},
        {ItemKind::Spin, {L"msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS}},
        {ItemKind::ReportList, {L"SysListView32", LVS_REPORT | WS_TABSTOP}},
    };
    for (const res::DialogItem& item : res::MainPanelTemplate().items) {
        // Items with res::kStaticId are skipped: many items can share that one id, and GetDlgItem
        // returns only one window for it.
        if (item.id == res::kStaticId)
            continue;
        const HWND control = GetDlgItem(Window(), item.id);
        ASSERT_NE(control, nullptr) << item.id;
        // at() throws for a kind missing from the map, so a new kind fails the test instead of
        // passing unchecked.
        const Expected& expected = byKind.at(item.kind);
        // Class names compare without regard to case.
        EXPECT_EQ(lstrcmpiW(ClassOf(control).c_str(), expected.windowClass), 0) << item.id;
        EXPECT_EQ(StyleOf(control) & expected.styleBits, expected.styleBits) << item.id;
        if (item.kind == ItemKind::Spin) {
            EXPECT_FALSE(StyleOf(control) & WS_TABSTOP) << "a spin is no tab stop: " << item.id;
        }
        if (!item.text.empty()) {
            EXPECT_EQ(platform::Utf8FromUtf16(WindowText(control)), item.text) << item.id;
        }
    }
    // The control with id 1006, which also starts the tab order below, keeps its items sorted.
    EXPECT_TRUE(StyleOf(GetDlgItem(Window(), 1006)) & CBS_SORT);
}

TEST_F(MainTemplate, DropListsHoldTheirItemsFromTheStart)
{
    for (res::ControlId list : panel::ListControls()) {
        const HWND control = dialog_->Control(list);
        std::vector<std::string> items;
        const auto count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t text[128] = {};
            // CB_GETLBTEXT takes no buffer length, so each item must fit in 128 wide characters,
            // null included.
            SendMessageW(control, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            items.push_back(platform::Utf8FromUtf16(text));
        }
        // The port list's items come from how the dialog was opened (OpenMainDialog can be given a
        // device path), not from panel::ListItems.
        if (list != res::ControlId::PortList) {
            EXPECT_EQ(items, panel::ListItems(list)) << static_cast<int>(list);
        }
    }
    // The panel reads the same lists, and index 34 serves as a spot check.
    EXPECT_EQ(dialog_->Controls().Items(res::ControlId::AIntensityList).at(34), "4.5");
}

TEST_F(MainTemplate, EachSpinSitsOnTheRightEdgeOfItsField)
{
    for (const panel::SetTimeField& field : panel::SetTimeFields()) {
        const HWND spin = dialog_->Control(field.spin);
        const HWND edit = dialog_->Control(field.edit);
        EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(spin, UDM_GETBUDDY, 0, 0)), edit) << static_cast<int>(field.spin);
        RECT spinRect;
        RECT editRect;
        GetWindowRect(spin, &spinRect);
        GetWindowRect(edit, &editRect);
        // A gap of up to 2 pixels is allowed between the spin and the right edge of its buddy.
        EXPECT_LE(std::abs(spinRect.left - editRect.right), 2) << static_cast<int>(field.spin);
        EXPECT_EQ(spinRect.top, editRect.top) << static_cast<int>(field.spin);
    }
}

TEST_F(MainTemplate, TabOrderFollowsTheTemplate)
{
    // Id 1 is IDOK, placed where the template puts it.
    const std::vector<int> expected = {1006, 1062, 1009, 1010, 1014, 1011, 1012, 1013, 1015, 1067, 1020, 1021,
                                       1022, 1023, 1025, 1070, 1030, 1031, 1032, 1033, 1035, 1072, 1040, 1042,
                                       1048, 1074, 1007, 1008, 1049, 1050, 1051, 1052, 1053, 1054, 1057, 1058,
                                       1047, 1055, 1056, 1059, 1061, 1,    1060, 1037, 1063, 1064};
    // Every control enabled, as GetNextDlgTabItem passes over disabled ones.
    for (int id : expected)
        EnableWindow(GetDlgItem(Window(), id), TRUE);
    std::vector<int> order;
    HWND control = GetDlgItem(Window(), 1006);
    do {
        order.push_back(GetDlgCtrlID(control));
        control = GetNextDlgTabItem(Window(), control, FALSE);
    } while (control != nullptr && control != GetDlgItem(Window(), 1006) && order.size() < 100);
    EXPECT_EQ(order, expected);
}

TEST_F(MainTemplate, CaptionSizeFontAndStyles)
{
    const LONG_PTR style = StyleOf(Window());
    for (LONG_PTR bit : {LONG_PTR{WS_POPUP}, LONG_PTR{WS_CAPTION}, LONG_PTR{WS_SYSMENU}, LONG_PTR{WS_MINIMIZEBOX},
                         LONG_PTR{DS_MODALFRAME}})
        EXPECT_EQ(style & bit, bit);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);

    // 578 by 445 dialog units become pixels through the dialog's font, and the client area must
    // match them exactly.
    RECT units{0, 0, 578, 445};
    MapDialogRect(Window(), &units);
    RECT client;
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, units.right);
    EXPECT_EQ(client.bottom, units.bottom);

    const auto font = reinterpret_cast<HFONT>(SendMessageW(Window(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    EXPECT_EQ(platform::Utf8FromUtf16(face.lfFaceName), "ＭＳ ゴシック");
    const HDC screen = GetDC(nullptr);
    // A negative height is the character height. Nine points at 96 pixels per inch gives
    // -MulDiv(9, 96, 72) = -12.
    EXPECT_EQ(face.lfHeight, -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);
}

// Without a font that has them (a Wine prefix without the replacements of the templates'
// faces), Japanese shows as boxes: every text of every control must have its glyphs.
TEST_F(MainTemplate, EveryTextHasItsGlyphsInTheDialogFont)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Window(), WM_GETFONT, 0, 0));
    const HDC context = GetDC(Window());
    // GetGlyphIndicesW looks at the font selected into the context, so the dialog's font is
    // selected first.
    const HGDIOBJ old = SelectObject(context, font);
    for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring text = WindowText(child);
        if (text.empty())
            continue;
        // One glyph index per UTF-16 unit of the text.
        std::vector<WORD> glyphs(text.size());
        GetGlyphIndicesW(context, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS);
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_NE(glyphs[i], 0xFFFF) << platform::Utf8FromUtf16(text) << " at " << i;
    }
    // The previous object is selected back before the context is released.
    SelectObject(context, old);
    ReleaseDC(Window(), context);
}

TEST_F(MainTemplate, CheckBoxesSitAboveTheirFrames)
{
    // A frame is lower in the z-order than the check box on its edge, so it never paints over it.
    for (int box : {1011, 1021, 1031, 1042, 1047}) {
        const HWND check = GetDlgItem(Window(), box);
        bool frameBelow = false;
        // Only windows below the check box in the z-order are searched for its frame.
        for (HWND next = GetWindow(check, GW_HWNDNEXT); next != nullptr; next = GetWindow(next, GW_HWNDNEXT))
            if ((StyleOf(next) & BS_TYPEMASK) == BS_GROUPBOX && lstrcmpiW(ClassOf(next).c_str(), L"Button") == 0) {
                RECT frame;
                RECT mark;
                GetWindowRect(next, &frame);
                GetWindowRect(check, &mark);
                // The check box must lie within the frame's width and cross its top edge, with 4
                // pixels of room above it.
                if (mark.left >= frame.left && mark.right <= frame.right && mark.top <= frame.top + 4 &&
                    mark.bottom >= frame.top)
                    frameBelow = true;
            }
        EXPECT_TRUE(frameBelow) << box;
    }
}

// True once the focus of the dialog's thread is on `control`; false when the limit passes first.
bool FocusComesTo(HWND dialog, HWND control, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        // GetGUIThreadInfo reports the focus of the dialog's thread, which GetFocus called from
        // the watching code would not see.
        if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui) && gui.hwndFocus == control)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Sleep(5);
    }
}

TEST(SeismicClassDialog, TenClassesWithNoRowSelectedAndTheFocusOnOk)
{
    // The dialog is opened twice, and the second opening must look like the first.
    for (int opening = 0; opening < 2; ++opening) {
        std::vector<std::vector<std::wstring>> rows;
        std::vector<std::wstring> headings;
        std::string caption;
        // -2 is a value LVM_GETSELECTEDCOUNT never returns, so a callback that never ran stands
        // out.
        int selected = -2;
        bool focusOnOk = false;
        CSeismicClassDlg classes;
        {
            ModalWatch watch(nullptr, [&](HWND dialog) {
                caption = platform::Utf8FromUtf16(WindowText(dialog));
                const HWND list = GetDlgItem(dialog, res::kIdSeismicClassList);
                rows = ReportRows(list);
                selected = static_cast<int>(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0));
                // The system activates a new dialog in its own time, and on a busy shared desktop
                // another test program may hold the foreground: the dialog is activated as the
                // system would, and its focus is waited for, up to a limit.
                SendMessageW(dialog, WM_ACTIVATE, WA_ACTIVE, 0);
                focusOnOk = FocusComesTo(dialog, GetDlgItem(dialog, IDOK), std::chrono::seconds(10));
                PressButton(dialog, IDOK);
            });
            classes.DoModal(nullptr);
        }
        EXPECT_EQ(caption, "震度階級");
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows[0], (std::vector<std::wstring>{L"0", L"0.5未満", L"人は揺れを感じない"}));
        EXPECT_EQ(rows[1][1], L"0.5 \uFF5E 1.4");
        EXPECT_EQ(rows[9], (std::vector<std::wstring>{L"7", L"6.5 \uFF5E",
                                                      L"立っていることができず、はわないと動くことができない"}));
        // No row may be selected when the dialog opens.
        EXPECT_EQ(selected, 0);
        EXPECT_TRUE(focusOnOk);
    }
}

TEST(WaitNotice, ShownAtTheOwnersClientOriginAndDisablesIt)
{
    const auto dialog = OpenMainDialog();
    const HWND owner = dialog->GetSafeHwnd();
    {
        CProgDialog notice(owner);
        ASSERT_TRUE(notice.Create());
        // Creating the notice disables its owner.
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_TRUE(IsWindowVisible(notice.GetSafeHwnd()));
        EXPECT_TRUE(IsWindowEnabled(notice.GetSafeHwnd()));
        EXPECT_NE(GetWindowLongPtrW(notice.GetSafeHwnd(), GWL_STYLE) & WS_CAPTION, WS_CAPTION) << "no caption";
        EXPECT_TRUE(GetWindowLongPtrW(notice.GetSafeHwnd(), GWL_STYLE) & WS_BORDER);
        EXPECT_EQ(platform::Utf8FromUtf16(WindowText(GetWindow(notice.GetSafeHwnd(), GW_CHILD))),
                  "しばらくお待ちください...");
        // The template's origin is its client area's; the thin border lies just outside.
        POINT ownerOrigin{0, 0};
        ClientToScreen(owner, &ownerOrigin);
        POINT noticeOrigin{0, 0};
        ClientToScreen(notice.GetSafeHwnd(), &noticeOrigin);
        // The notice's client origin matches the owner's, so its thin border lies just outside the
        // owner's client corner.
        EXPECT_EQ(noticeOrigin.x, ownerOrigin.x);
        EXPECT_EQ(noticeOrigin.y, ownerOrigin.y);
        notice.End();
        EXPECT_FALSE(IsWindowVisible(notice.GetSafeHwnd()));
        EXPECT_FALSE(IsWindowEnabled(owner)) << "ending only hides; the owner waits for the destruction";
    }
    // The owner is enabled again only once the notice object is destroyed at the end of the block.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST(WaitNotice, AnOwnerAlreadyDisabledIsLeftAlone)
{
    const auto dialog = OpenMainDialog();
    const HWND owner = dialog->GetSafeHwnd();
    // The owner is disabled before the notice exists, so destroying the notice must not enable it.
    EnableWindow(owner, FALSE);
    {
        CProgDialog notice(owner);
        ASSERT_TRUE(notice.Create());
    }
    // Destruction restored the owner's earlier state and did not enable it.
    EXPECT_FALSE(IsWindowEnabled(owner));
    EnableWindow(owner, TRUE);
    {
        CProgDialog notice(owner);  // never created: touches nothing
    }
    // A notice never created leaves the enabled owner as it was.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

}  // namespace
}  // namespace quivo::ui::testing
