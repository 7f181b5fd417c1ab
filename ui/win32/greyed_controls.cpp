// The main dialog's controls greyed as a whole while a wait notice is up.
#include "ui/win32/greyed_controls.h"

namespace quivo::ui {
namespace {

// On a greyed control: its own state, 1 disabled or 2 enabled (a property cannot hold 0).
constexpr wchar_t kOwnState[] = L"Quivo.OwnEnabled";
constexpr ULONG_PTR kOwnDisabled = 1;
constexpr ULONG_PTR kOwnEnabled = 2;

HANDLE StateValue(bool enabled)
{
    return reinterpret_cast<HANDLE>(enabled ? kOwnEnabled : kOwnDisabled);
}

template <class Visit>
void ForEachControl(HWND dialog, Visit visit)
{
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT))
        visit(control);
}

}  // namespace

void GreyControls(HWND dialog)
{
    ForEachControl(dialog, [](HWND control) {
        if (GetPropW(control, kOwnState) != nullptr)
            return;
        SetPropW(control, kOwnState, StateValue(IsWindowEnabled(control) != FALSE));
        EnableWindow(control, FALSE);
    });
}

void ReleaseControls(HWND dialog)
{
    ForEachControl(dialog, [](HWND control) {
        const HANDLE own = RemovePropW(control, kOwnState);
        if (own != nullptr)
            EnableWindow(control, reinterpret_cast<ULONG_PTR>(own) == kOwnEnabled ? TRUE : FALSE);
    });
}

bool OwnEnabled(HWND control)
{
    const HANDLE own = GetPropW(control, kOwnState);
    if (own != nullptr)
        return reinterpret_cast<ULONG_PTR>(own) == kOwnEnabled;
    return IsWindowEnabled(control) != FALSE;
}

void SetOwnEnabled(HWND control, bool enabled)
{
    if (GetPropW(control, kOwnState) != nullptr)
        SetPropW(control, kOwnState, StateValue(enabled));
    else
        EnableWindow(control, enabled ? TRUE : FALSE);
}

}  // namespace quivo::ui
