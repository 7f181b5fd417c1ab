// The behaviour preview painted with GDI.
#include "ui/win32/preview_painter.h"

#include <cmath>
#include <vector>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {
namespace {

COLORREF ColourOf(preview::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

// Picture coordinates are doubles, rounded to the nearest pixel and then shifted. For example,
// 10.5 with an offset of -20 becomes 11 - 20 = -9.
int Pixel(double value, int offset)
{
    return static_cast<int>(std::lround(value)) + offset;
}

// A GDI object selected into a context for one scope, then put back and deleted.
class Selected {
public:
    // The old object is kept so the destructor can put it back before deleting, since GDI must not
    // delete an object that is still selected.
    Selected(HDC context, HGDIOBJ object) : context_(context), object_(object), old_(SelectObject(context, object)) {}
    ~Selected()
    {
        SelectObject(context_, old_);
        DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC context_;
    HGDIOBJ object_;
    HGDIOBJ old_;
};

UINT AlignmentOf(preview::Text::Anchor anchor)
{
    switch (anchor) {
    case preview::Text::Anchor::Start:
        return TA_BASELINE | TA_LEFT;
    case preview::Text::Anchor::Middle:
        return TA_BASELINE | TA_CENTER;
    case preview::Text::Anchor::End:
        return TA_BASELINE | TA_RIGHT;
    }
    // This covers an anchor value outside the three named ones.
    return TA_BASELINE | TA_LEFT;
}

}  // namespace

void PaintPicture(HDC context, const preview::Picture& picture, int left, int top)
{
    for (const preview::Rectangle& r : picture.rectangles) {
        // Right and bottom are rounded from x + width, not from width alone, so rectangles that
        // meet in picture units also meet in pixels. For example, x 0.4 with width 1.2 gives left
        // 0 and right 2.
        const RECT area{Pixel(r.x, left), Pixel(r.y, top), Pixel(r.x + r.width, left), Pixel(r.y + r.height, top)};
        const HBRUSH brush = CreateSolidBrush(ColourOf(r.fill));
        FillRect(context, &area, brush);
        DeleteObject(brush);
    }
    for (const preview::Line& line : picture.lines) {
        // GDI dashes only pens one pixel wide.
        const int width = line.dashed ? 1 : std::max(1, Pixel(line.width, 0));
        Selected pen(context, CreatePen(line.dashed ? PS_DASH : PS_SOLID, width, ColourOf(line.colour)));
        std::vector<POINT> points;
        for (const preview::Point& p : line.points)
            points.push_back({Pixel(p.x, left), Pixel(p.y, top)});
        Polyline(context, points.data(), static_cast<int>(points.size()));
    }
    // Transparent background mode is set once and holds for every text drawn after it.
    SetBkMode(context, TRANSPARENT);
    for (const preview::Text& text : picture.texts) {
        // A negative height asks GDI for the character height rather than the cell height. For
        // example, a size of 12 becomes -12.
        Selected font(context, CreateFontW(-Pixel(text.size, 0), 0, 0, 0, text.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                           FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                           CLEARTYPE_QUALITY, DEFAULT_PITCH, L"MS UI Gothic"));
        SetTextColor(context, ColourOf(text.colour));
        // Baseline alignment puts text.at on the baseline; Start, Middle and End map to left,
        // centre and right of that point.
        SetTextAlign(context, AlignmentOf(text.anchor));
        const std::wstring words = platform::Utf16FromUtf8(text.text).value_or(L"");
        TextOutW(context, Pixel(text.at.x, left), Pixel(text.at.y, top), words.c_str(), static_cast<int>(words.size()));
    }
}

}  // namespace quivo::ui
