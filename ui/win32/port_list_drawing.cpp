// How the port list shows what is known of each port beside its name.
#include "ui/win32/port_list_drawing.h"

#include <algorithm>

#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/window_text.h"

namespace quivo::ui {
namespace {

// The same separator is used for drawing and for measuring, so the fitted drop-down width matches
// what is painted.
constexpr wchar_t kSeparator[] = L" — ";

std::wstring DescriptionOf(const std::vector<std::string>& descriptions, UINT position)
{
    // This is empty when the list holds more entries than there are descriptions, or when the text
    // cannot be converted.
    return position < descriptions.size() ? platform::Utf16FromUtf8(descriptions[position]).value_or(L"")
                                          : std::wstring{};
}

int TextWidth(HDC context, const std::wstring& text)
{
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

void DrawPortEntry(const DRAWITEMSTRUCT& item, const std::vector<std::string>& descriptions)
{
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    // The background is filled before the check below, so the closed field is cleared even when
    // there is no entry to draw.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An item ID of -1 means there is no entry, as in an empty list or a field with nothing
    // selected.
    if (item.itemID == static_cast<UINT>(-1))
        return;

    const int textColour = disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(textColour));
    RECT text = item.rcItem;
    text.left += 2;
    const std::wstring name = ComboEntryText(item.hwndItem, static_cast<int>(item.itemID));
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    DrawTextW(item.hDC, name.c_str(), static_cast<int>(name.size()), &text, format);

    const std::wstring description = DescriptionOf(descriptions, item.itemID);
    // ODS_COMBOBOXEDIT marks the closed list's field, which shows the name alone.
    if ((item.itemState & ODS_COMBOBOXEDIT) == 0 && !description.empty()) {
        // The description starts where the name ends, in the same rectangle, and DT_END_ELLIPSIS
        // trims it at the right edge.
        text.left += TextWidth(item.hDC, name);
        SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_GRAYTEXT));
        const std::wstring rest = kSeparator + description;
        DrawTextW(item.hDC, rest.c_str(), static_cast<int>(rest.size()), &text, format);
    }
    if ((item.itemState & ODS_FOCUS) != 0)
        DrawFocusRect(item.hDC, &item.rcItem);
}

void FitPortDropDown(HWND list, const std::vector<std::string>& descriptions)
{
    HDC context = GetDC(list);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
    // The list's own font is selected so that widths are measured as they will be drawn. The
    // previous object is put back before the context is released.
    const HGDIOBJ previous = SelectObject(context, font);
    int widest = 0;
    // CB_GETCOUNT returns -1 on failure; clamping it to 0 keeps the cast to UINT from wrapping.
    const auto count = static_cast<UINT>(std::max<LRESULT>(SendMessageW(list, CB_GETCOUNT, 0, 0), 0));
    for (UINT position = 0; position < count; ++position) {
        const std::wstring description = DescriptionOf(descriptions, position);
        const std::wstring entry =
            ComboEntryText(list, static_cast<int>(position)) + (description.empty() ? L"" : kSeparator + description);
        widest = std::max(widest, TextWidth(context, entry));
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    ReleaseDC(list, context);
    // Room for the margins and the drop-down's scroll bar.
    SendMessageW(list, CB_SETDROPPEDWIDTH,
                 static_cast<WPARAM>(widest + 2 * metrics.tmAveCharWidth + GetSystemMetrics(SM_CXVSCROLL)), 0);
}

}  // namespace quivo::ui
