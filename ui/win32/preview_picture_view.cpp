// The preview window's picture view.
#include "ui/win32/preview_picture_view.h"

#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/dialog_scroller.h"
#include "ui/win32/preview_painter.h"
#include "ui/win32/window_class.h"

namespace quivo::ui {
namespace {

// The class is registered when CreatePreviewPictureView runs.
constexpr const wchar_t* kViewClass = L"QuivoPreviewPicture";

const preview::PanelPreview* ShownIn(HWND view)
{
    // This is the pointer ShowInPictureView stored, null before its first call. The view does not
    // own what it points to.
    return reinterpret_cast<const preview::PanelPreview*>(GetWindowLongPtrW(view, GWLP_USERDATA));
}

int Position(HWND view, int bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    // A bar whose information cannot be read counts as position 0.
    return GetScrollInfo(view, bar, &info) ? info.nPos : 0;
}

// The bars' ranges for the picture's size in the view's size; Windows hides a bar whose
// page holds its whole range.
void SetRanges(HWND view)
{
    const preview::PanelPreview* shown = ShownIn(view);
    // Only a preview without a fault gets ranges; otherwise both ranges become 0 and the bars
    // hide.
    const bool drawn = shown != nullptr && shown->fault.empty();
    RECT client{};
    GetClientRect(view, &client);
    const auto range = [&](int bar, double size, LONG visible) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        // The range is 0 to the picture's size, with a page of the client's size. For example, a
        // width of 1000 in a 600-pixel client can scroll to at most 1000 - 600 + 1 = 401.
        info.nMax = drawn ? static_cast<int>(size) : 0;
        info.nPage = static_cast<UINT>(visible);
        SetScrollInfo(view, bar, &info, TRUE);
    };
    range(SB_HORZ, drawn ? shown->picture.width : 0, client.right);
    range(SB_VERT, drawn ? shown->picture.height : 0, client.bottom);
}

void Paint(HWND view)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(view, &paint);
    if (const preview::PanelPreview* shown = ShownIn(view)) {
        if (shown->fault.empty()) {
            // The picture is drawn shifted back by the scroll positions. For example, scrolled 150
            // to the right, a picture x of 200 lands at pixel 50.
            PaintPicture(context, shown->picture, -Position(view, SB_HORZ), -Position(view, SB_VERT));
        } else {
            const std::wstring fault = platform::Utf16FromUtf8(shown->fault).value_or(L"");
            SetBkMode(context, TRANSPARENT);
            // The fault text sits at a fixed place and does not scroll.
            TextOutW(context, 8, 12, fault.c_str(), static_cast<int>(fault.size()));
        }
    }
    EndPaint(view, &paint);
}

LRESULT CALLBACK ViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // A new size changes the pages, which may show, hide or clamp the bars.
        SetRanges(view);
        return 0;
    case WM_PAINT:
        Paint(view);
        return 0;
    default:
        // Other messages go first to OnScrollMessage; those it takes are answered with 0.
        if (OnScrollMessage(view, message, wParam, lParam))
            return 0;
        return DefWindowProcW(view, message, wParam, lParam);
    }
}

}  // namespace

HWND CreatePreviewPictureView(HWND parent)
{
    // The white class brush erases the old picture before each paint.
    RegisterWindowClass(kViewClass, ViewProcedure, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return CreateWindowExW(WS_EX_CLIENTEDGE, kViewClass, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 0, 0, 0,
                           0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void ShowInPictureView(HWND view, const preview::PanelPreview& shown)
{
    // Only the address is stored, so `shown` must stay alive while the view may paint it.
    SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&shown));
    // The place scrolled to stays, as far as the new picture reaches.
    SetRanges(view);
    // Erasing as well as invalidating makes sure no part of the previous picture or fault text is
    // left behind.
    InvalidateRect(view, nullptr, TRUE);
}

}  // namespace quivo::ui
