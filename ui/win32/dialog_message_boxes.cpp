// The main dialog's message boxes, shown with MessageBoxW.
#include "ui/win32/dialog_message_boxes.h"

#include <commctrl.h>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {
namespace {

constexpr UINT_PTR kSubclassId = 0x4D42;
// The atom of the dialog class, which message boxes are of.
constexpr ATOM kDialogClassAtom = 32770;

// Windows ignores Escape and the close command in a box without a cancel button; Wine ends
// it as if cancelled. A question whose No means "quit without writing" must be answered
// on purpose, so its box drops both here, on either system.
LRESULT CALLBACK WithoutCancel(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if ((message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE ||
        (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE))
        return 0;
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(box, WithoutCancel, kSubclassId);
    return DefSubclassProc(box, message, wParam, lParam);
}

bool IsDialogClass(LPCWSTR name)
{
    return IS_INTRESOURCE(name) ? LOWORD(reinterpret_cast<ULONG_PTR>(name)) == kDialogClassAtom
                                : lstrcmpW(name, L"#32770") == 0;
}

// Hooks this thread's window creation while a question is being shown: the first top-level
// dialog made is its box.
LRESULT CALLBACK OnWindowCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW& create = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        if ((create.style & WS_CHILD) == 0 && IsDialogClass(create.lpszClass))
            SetWindowSubclass(reinterpret_cast<HWND>(wParam), WithoutCancel, kSubclassId, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

operations::BoxAnswer DialogMessageBoxes::Show(const std::string& text, const std::string& caption,
                                               operations::BoxButtons buttons)
{
    const std::wstring wideText = platform::Utf16FromUtf8(text).value_or(L"");
    const std::wstring wideCaption = platform::Utf16FromUtf8(caption).value_or(L"");
    if (buttons == operations::BoxButtons::Ok) {
        MessageBoxW(owner_.GetSafeHwnd(), wideText.c_str(), wideCaption.c_str(), MB_OK);
        return operations::BoxAnswer::Ok;
    }
    if (buttons == operations::BoxButtons::YesNoCancel) {
        // Its cancel button takes Escape and the close box, as the system has it: both lead
        // back to the dialog with nothing sent.
        const int pressed =
            MessageBoxW(owner_.GetSafeHwnd(), wideText.c_str(), wideCaption.c_str(), MB_YESNOCANCEL | MB_DEFBUTTON3);
        if (pressed == IDYES)
            return operations::BoxAnswer::Yes;
        return pressed == IDNO ? operations::BoxAnswer::No : operations::BoxAnswer::Cancel;
    }
    const HHOOK hook = SetWindowsHookExW(WH_CBT, OnWindowCreation, nullptr, GetCurrentThreadId());
    const UINT defaultButton = buttons == operations::BoxButtons::YesNoDefaultNo ? MB_DEFBUTTON2 : MB_DEFBUTTON1;
    const int pressed =
        MessageBoxW(owner_.GetSafeHwnd(), wideText.c_str(), wideCaption.c_str(), MB_YESNO | defaultButton);
    if (hook != nullptr)
        UnhookWindowsHookEx(hook);
    return pressed == IDYES ? operations::BoxAnswer::Yes : operations::BoxAnswer::No;
}

}  // namespace quivo::ui
