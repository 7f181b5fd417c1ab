// CNumEdit: the set-time field, which keeps a whole number within its bounds.
#pragma once

#include <windows.h>

#include <cstdint>

namespace quivo::ui {

/// Subclasses an edit of the ES_NUMBER style, which takes only digits from the keyboard.
/// Whenever the field loses the focus its text becomes the integer it holds, limited to
/// m_nMin..m_nMax (panel::KeptNumber). Pasted text, which ES_NUMBER lets through whatever it
/// holds, is taken and the field's text becomes at once the integer it holds, limited in the
/// same way. Text set by code may hold anything until the focus leaves. UI thread only.
class CNumEdit {
public:
    CNumEdit() = default;
    ~CNumEdit();
    CNumEdit(const CNumEdit&) = delete;
    CNumEdit& operator=(const CNumEdit&) = delete;

    /// Takes over the edit `window`; false when it cannot be subclassed.
    bool SubclassWindow(HWND window);
    HWND GetSafeHwnd() const { return m_hWnd; }

    /// Bounds, written directly by the owner. With m_nMin above m_nMax every value becomes m_nMax.
    std::int32_t m_nMin = 0;
    std::int32_t m_nMax = 100;

    /// Replaces the text by the integer it holds, limited to the bounds, as "%d".
    void OnKillFocus();

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);

    HWND m_hWnd = nullptr;
};

}  // namespace quivo::ui
