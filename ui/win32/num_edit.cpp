// CNumEdit: the set-time field, which keeps a whole number within its bounds.
#include "ui/win32/num_edit.h"

#include <commctrl.h>

#include "panel/num_edit_rule.h"
#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/window_text.h"

namespace quivo::ui {
namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

CNumEdit::~CNumEdit()
{
    if (m_hWnd != nullptr)
        RemoveWindowSubclass(m_hWnd, SubclassProc, kSubclassId);
}

bool CNumEdit::SubclassWindow(HWND window)
{
    if (!SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    m_hWnd = window;
    return true;
}

void CNumEdit::OnKillFocus()
{
    const std::string kept = panel::KeptNumberText(platform::Utf8FromUtf16(WindowText(m_hWnd)), m_nMin, m_nMax);
    SetWindowTextW(m_hWnd, platform::Utf16FromUtf8(kept).value_or(L"").c_str());
}

LRESULT CALLBACK CNumEdit::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self)
{
    auto* edit = reinterpret_cast<CNumEdit*>(self);
    switch (message) {
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        edit->OnKillFocus();
        return result;
    }
    case WM_PASTE: {
        // Ctrl+V, Shift+Insert and the context menu's paste all arrive here. The paste is
        // the user's whole number (" 12", "12 秒"), so it is taken and limited, not dropped.
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        edit->OnKillFocus();
        const int end = GetWindowTextLengthW(window);
        SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(end), end);
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, SubclassProc, kSubclassId);
        edit->m_hWnd = nullptr;
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace quivo::ui
