// The set-time fields (CNumEdit), the history list's rows and shading, and the message
// boxes as the user sees and answers them.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>

#include "panel/history_display.h"
#include "platform/system_text/wide_text_win32.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "tests/ui/win32/modal_watch.h"
#include "ui/win32/dialog_message_boxes.h"
#include "ui/win32/history_list.h"
#include "ui/win32/num_edit.h"
#include "ui/win32/window_text.h"

namespace quivo::ui::testing {
namespace {

using res::ControlId;

// Moves the keyboard focus into `edit` and out again to the port list. The dialog is made
// active first, as the system would: on a busy machine another test program may hold the
// shared desktop's foreground, and a window that is not active takes no focus.
void FocusInAndOut(const CQuivoDlg& dialog, HWND edit)
{
    SetActiveWindow(dialog.GetSafeHwnd());
    SetFocus(edit);
    // A fatal ASSERT inside this void helper returns only from the helper, so the calling loop
    // goes on with its next case.
    ASSERT_EQ(GetFocus(), edit);
    // Moving the focus to another control makes the edit lose it, which is the moment the field
    // puts its text back within its bounds.
    SetFocus(dialog.Control(ControlId::PortList));
}

TEST(NumEdit, LosingTheFocusKeepsTheNumberWithinTheBounds)
{
    const auto dialog = OpenMainDialog();
    struct Case {
        ControlId field;
        const wchar_t* typed;
        const wchar_t* kept;
    };
    // Empty text gives the lower bound, leading zeros and spaces drop, trailing letters are cut
    // off, and a value above the upper bound or too long for an integer gives the upper bound. The
    // buzzer field's lower bound is 1, so both its empty and its 0 give 1.
    const Case cases[] = {
        {ControlId::ASetTimeEdit, L"", L"0"},
        {ControlId::ASetTimeEdit, L"007", L"7"},
        {ControlId::ASetTimeEdit, L"   12", L"12"},
        {ControlId::ASetTimeEdit, L"12ab", L"12"},
        {ControlId::ASetTimeEdit, L"604801", L"604800"},
        {ControlId::ASetTimeEdit, L"99999999999999999999", L"604800"},
        {ControlId::ASetTimeEdit, L"-5", L"0"},
        {ControlId::BuzzerSetTimeEdit, L"", L"1"},
        {ControlId::BuzzerSetTimeEdit, L"0", L"1"},
        {ControlId::BuzzerSetTimeEdit, L"60", L"60"},
    };
    for (const Case& c : cases) {
        const HWND edit = dialog->Control(c.field);
        // SetFocus does nothing on a disabled window, so the field is enabled whatever state the
        // dialog opened it in.
        EnableWindow(edit, TRUE);
        // The text is set directly rather than typed, so letters, spaces and signs reach the field
        // and only the correction on losing the focus can remove them.
        SetWindowTextW(edit, c.typed);
        FocusInAndOut(*dialog, edit);
        // The typed text is streamed as UTF-8 so a failure names its case.
        EXPECT_EQ(WindowText(edit), c.kept) << platform::Utf8FromUtf16(c.typed);
    }
}

TEST(NumEdit, ConstructionBoundsAndMinAboveMax)
{
    const auto dialog = OpenMainDialog();
    const HWND edit = dialog->Control(ControlId::CSetTimeEdit);
    EnableWindow(edit, TRUE);
    // A second field object over the same edit, with the bounds a new one has.
    CNumEdit field;
    // After this, `field` handles this existing edit window, and its own bounds are the ones under
    // test.
    ASSERT_TRUE(field.SubclassWindow(edit));
    SetWindowTextW(edit, L"150");
    field.OnKillFocus();
    // The test expects a newly built field to have 100 as its upper bound: 150 comes back as 100.
    EXPECT_EQ(WindowText(edit), L"100");
    field.m_nMin = 50;
    // Min is now above max. 30 lies below 50 and above 10, and the expected 10 shows that the
    // upper bound is applied last.
    field.m_nMax = 10;
    SetWindowTextW(edit, L"30");
    field.OnKillFocus();
    EXPECT_EQ(WindowText(edit), L"10");
}

TEST(NumEdit, TypingTakesDigitsOnly)
{
    const auto dialog = OpenMainDialog();
    const HWND edit = dialog->Control(ControlId::ASetTimeEdit);
    EnableWindow(edit, TRUE);
    // The field starts empty, so the result holds only what the loop types.
    SetWindowTextW(edit, L"");
    for (wchar_t c : std::wstring(L"1a2-3 "))
        SendMessageW(edit, WM_CHAR, c, 0);
    // Of "1a2-3 ", the letter, the minus sign and the space are refused, leaving 123.
    EXPECT_EQ(WindowText(edit), L"123");
}

TEST(NumEdit, PastedTextBecomesTheNumberItHolds)
{
    const auto dialog = OpenMainDialog();
    const HWND edit = dialog->Control(ControlId::ASetTimeEdit);
    EnableWindow(edit, TRUE);
    struct Case {
        const wchar_t* pasted;
        const wchar_t* kept;
    };
    // A paste skips the keystroke filter, so the field pulls the number out of the text. " 12 秒"
    // gives 12, -5 gives the lower bound 0, and 700000 gives the upper bound.
    for (const Case& c : {Case{L" 12 秒", L"12"}, Case{L"-5", L"0"}, Case{L"700000", L"604800"}}) {
        // The clipboard is closed again before the paste, because the edit must open it itself,
        // and OpenClipboard fails while another window holds it.
        ASSERT_TRUE(OpenClipboard(dialog->GetSafeHwnd()));
        EmptyClipboard();
        // The count includes the terminating null. For L"-5" that is (2 + 1) * 2 = 6 bytes.
        const std::size_t bytes = (wcslen(c.pasted) + 1) * sizeof(wchar_t);
        // SetClipboardData takes moveable global memory and owns it once the call succeeds, so the
        // test frees nothing.
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), c.pasted, bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();

        // The field is cleared first, so the paste's result is the whole text and not an insertion
        // at the caret.
        SetWindowTextW(edit, L"");
        SendMessageW(edit, WM_PASTE, 0, 0);
        EXPECT_EQ(WindowText(edit), c.kept) << platform::Utf8FromUtf16(c.pasted);
    }
}

TEST(HistoryList, ColumnsGridLinesAndRowsOfAReport)
{
    const auto dialog = OpenMainDialog();
    const HWND list = dialog->Control(ControlId::HistoryList);
    EXPECT_TRUE(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_GRIDLINES);
    // Each heading comes with its width at 96 DPI.
    const std::pair<const wchar_t*, int> columns[] = {{L"番号", 50}, {L"最大震度", 80}, {L"動作履歴", 80}};
    for (int i = 0; i < 3; ++i) {
        wchar_t heading[32] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.pszText = heading;
        column.cchTextMax = 32;
        ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column)));
        EXPECT_STREQ(heading, columns[i].first);
        // Widths scale with the list's DPI. At 144 DPI the first column is MulDiv(50, 144, 96) =
        // 75.
        EXPECT_EQ(column.cx, MulDiv(columns[i].second, static_cast<int>(GetDpiForWindow(list)), 96));
        EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
    }

    // Values are in tenths: 45 shows as 4.5 and 52 as 5.2. The expected rows show 5 as "A, C" and
    // 7 as "A, B, C", and only the first two entries become rows.
    protocol::HistoryReport report{};
    report.maxIntensity = 45;
    report.entries[0] = {52, 5};
    report.entries[1] = {0, 7};
    report.entries[2] = {80, 1};
    report.entries[3] = {31, 1};
    panel::ShowHistoryReport(dialog->Controls(), report);
    EXPECT_EQ(WindowText(dialog->Control(ControlId::MaxIntensityBox)), L"4.5");
    // The panel's reading of the box ends in a newline while the window text has none, and both
    // forms are checked.
    EXPECT_EQ(dialog->Controls().Text(ControlId::MaxIntensityBox), "4.5\n");
    EXPECT_EQ(dialog->Controls().Rows(ControlId::HistoryList),
              (std::vector<std::vector<std::string>>{{"1\n", "5.2\n", "A, C"}, {"2\n", "0.0\n", "A, B, C"}}));
}

TEST(HistoryList, ColumnsFollowTheDpiOfTheMonitor)
{
    const auto dialog = OpenMainDialog();
    const HWND list = dialog->Control(ControlId::HistoryList);
    RECT suggested{0, 0, 2000, 1600};
    // The suggested rectangle is passed as the system passes it. At 192 DPI every width doubles:
    // 50 becomes 100 and 80 becomes 160.
    SendMessageW(dialog->GetSafeHwnd(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    for (auto [column, width] : {std::pair{0, 100}, std::pair{1, 160}, std::pair{2, 160}})
        EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0), width) << column;
}

TEST(HistoryList, OddRowsAreShadedCellByCell)
{
    struct Case {
        DWORD stage;
        DWORD_PTR row;
        LRESULT result;
        COLORREF background;
    };
    // The background is seeded with a colour the handler never sets, so any change is visible.
    constexpr COLORREF kUntouched = RGB(1, 2, 3);
    // Prepaint asks for item notifications and item prepaint asks for subitem ones, so shading is
    // set per cell. Odd rows 1 and 3 get the grey, even rows 0 and 4 keep their colour, and the
    // postpaint stages take the default.
    const Case cases[] = {
        {CDDS_PREPAINT, 0, CDRF_NOTIFYITEMDRAW, kUntouched},
        {CDDS_ITEMPREPAINT, 0, CDRF_NOTIFYSUBITEMDRAW, kUntouched},
        {CDDS_ITEMPREPAINT, 1, CDRF_NOTIFYSUBITEMDRAW, RGB(240, 240, 240)},
        {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 3, CDRF_NOTIFYSUBITEMDRAW, RGB(240, 240, 240)},
        {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 4, CDRF_NOTIFYSUBITEMDRAW, kUntouched},
        {CDDS_ITEMPOSTPAINT, 1, CDRF_DODEFAULT, kUntouched},
        {CDDS_POSTPAINT, 0, CDRF_DODEFAULT, kUntouched},
    };
    for (const Case& c : cases) {
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.dwDrawStage = c.stage;
        draw.nmcd.dwItemSpec = c.row;
        draw.clrTextBk = kUntouched;
        // The handler is called on a bare structure with no list behind it, so only the stage, the
        // row and the background take part.
        EXPECT_EQ(OnNMCustomdrawHistoryList(draw), c.result) << c.stage << " row " << c.row;
        EXPECT_EQ(draw.clrTextBk, c.background) << c.stage << " row " << c.row;
    }
}

TEST(MessageBoxes, OwnedByTheDialogWithoutIconAndAnsweredByItsButtons)
{
    const auto dialog = OpenMainDialog();
    DialogMessageBoxes boxes(*dialog);
    struct Case {
        operations::BoxButtons buttons;
        int press;
        operations::BoxAnswer answer;
        std::vector<int> shownButtons;
    };
    const Case cases[] = {
        {operations::BoxButtons::Ok, IDOK, operations::BoxAnswer::Ok, {IDOK}},
        {operations::BoxButtons::YesNo, IDYES, operations::BoxAnswer::Yes, {IDYES, IDNO}},
        {operations::BoxButtons::YesNo, IDNO, operations::BoxAnswer::No, {IDYES, IDNO}},
        {operations::BoxButtons::YesNoCancel, IDNO, operations::BoxAnswer::No, {IDYES, IDNO, IDCANCEL}},
        {operations::BoxButtons::YesNoCancel, IDCANCEL, operations::BoxAnswer::Cancel, {IDYES, IDNO, IDCANCEL}},
    };
    for (const Case& c : cases) {
        SeenBox seen;
        operations::BoxAnswer answer{};
        {
            // The callback reads the box and presses its button while Show waits in the box's
            // modal loop.
            ModalWatch watch(dialog->GetSafeHwnd(), [&](HWND box) {
                seen = ReadBox(box);
                PressButton(box, c.press);
            });
            // The inner block ends the watch before the checks and before the next case opens its
            // box.
            answer = boxes.Show("開始しますか?", "装置からの読み込み", c.buttons);
        }
        EXPECT_EQ(seen.text, "開始しますか?");
        EXPECT_EQ(seen.caption, "装置からの読み込み");
        EXPECT_EQ(seen.buttons, c.shownButtons);
        // The seen box must carry no icon.
        EXPECT_FALSE(seen.icon);
        EXPECT_EQ(answer, c.answer);
    }
}

// Yes only where the answer changes nothing on the unit (the read); every question whose
// Yes sends settings or erases data takes No on Enter, and the quit question, whose No
// loses the user's edits, takes Cancel.
TEST(MessageBoxes, EnterAnswersEachKindOfQuestionWithItsDefaultButton)
{
    const auto dialog = OpenMainDialog();
    DialogMessageBoxes boxes(*dialog);
    struct Case {
        operations::BoxButtons buttons;
        int defaultButton;
        operations::BoxAnswer enterAnswer;
    };
    const Case cases[] = {
        {operations::BoxButtons::YesNo, IDYES, operations::BoxAnswer::Yes},
        {operations::BoxButtons::YesNoDefaultNo, IDNO, operations::BoxAnswer::No},
        {operations::BoxButtons::YesNoCancel, IDCANCEL, operations::BoxAnswer::Cancel},
    };
    for (const Case& c : cases) {
        bool drawnAsDefault = false;
        operations::BoxAnswer answer{};
        {
            ModalWatch watch(dialog->GetSafeHwnd(), [&](HWND box) {
                // Whether the button is drawn as the default is read before Enter, because
                // pressing Enter ends the box.
                drawnAsDefault = DrawnAsDefault(box, c.defaultButton);
                PressEnter(box);
            });
            answer = boxes.Show("開始しますか?", "装置への書き込み", c.buttons);
        }
        EXPECT_TRUE(drawnAsDefault) << static_cast<int>(c.buttons);
        EXPECT_EQ(answer, c.enterAnswer) << static_cast<int>(c.buttons);
    }
}

TEST(MessageBoxes, AQuestionCannotBeEscaped)
{
    // A Yes/No box has no cancel button: Escape and the close box do nothing, and only an
    // answer ends it.
    const auto dialog = OpenMainDialog();
    DialogMessageBoxes boxes(*dialog);
    bool stillOpenAfterEscape = false;
    operations::BoxAnswer answer{};
    {
        ModalWatch watch(dialog->GetSafeHwnd(), [&](HWND box) {
            // Escape goes to the Yes button, where the keyboard focus sits. The keys are posted,
            // not sent, so the box's own loop handles them as real input.
            PostMessageW(GetDlgItem(box, IDYES), WM_KEYDOWN, VK_ESCAPE, 0);
            PostMessageW(GetDlgItem(box, IDYES), WM_KEYUP, VK_ESCAPE, 0);
            PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
            // This gives the box's loop 200 ms to act on the posted keys and close command before
            // the box is checked.
            Sleep(200);
            stillOpenAfterEscape = IsWindow(box) && IsWindowVisible(box);
            // No ends the box, so Show returns and the test does not hang.
            PressButton(box, IDNO);
        });
        answer = boxes.Show("書き込みますか?", "終了", operations::BoxButtons::YesNo);
    }
    EXPECT_TRUE(stillOpenAfterEscape);
    EXPECT_EQ(answer, operations::BoxAnswer::No);
}

// The quit question's way back: Escape and the close box give Cancel.
TEST(MessageBoxes, EscapeOnAQuestionWithCancelGoesBack)
{
    const auto dialog = OpenMainDialog();
    DialogMessageBoxes boxes(*dialog);
    // One pass uses Escape and the other the close command, and both must give Cancel.
    for (const bool byCloseBox : {false, true}) {
        operations::BoxAnswer answer{};
        {
            ModalWatch watch(dialog->GetSafeHwnd(), [&](HWND box) {
                if (byCloseBox) {
                    PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
                } else {
                    PostMessageW(GetDlgItem(box, IDYES), WM_KEYDOWN, VK_ESCAPE, 0);
                    PostMessageW(GetDlgItem(box, IDYES), WM_KEYUP, VK_ESCAPE, 0);
                }
            });
            answer = boxes.Show("終了前に装置への書き込みを行いますか?", "終了", operations::BoxButtons::YesNoCancel);
        }
        EXPECT_EQ(answer, operations::BoxAnswer::Cancel) << (byCloseBox ? "close box" : "Escape");
    }
}

}  // namespace
}  // namespace quivo::ui::testing
