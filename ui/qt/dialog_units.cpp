// Dialog units: the font-relative measure the dialog templates are written in.
#include "ui/qt/dialog_units.h"

#include <QFontMetrics>

namespace quivo::ui {
namespace {

// The average width is taken over the 52 Latin letters, rounded, the way Windows derives a
// dialog font's base unit; a CJK font's own average would count full-width glyphs.
int AverageLetterWidth(const QFontMetrics& metrics)
{
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (width / 26 + 1) / 2;
}

int Scale(int units, int base, int divisor)
{
    return (units * base * 2 + divisor) / (divisor * 2);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font)
    : averageCharWidth_(AverageLetterWidth(QFontMetrics(font))), charHeight_(QFontMetrics(font).height())
{}

int DialogUnits::X(int units) const
{
    return Scale(units, averageCharWidth_, 4);
}

int DialogUnits::Y(int units) const
{
    return Scale(units, charHeight_, 8);
}

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const
{
    return {X(x), Y(y), X(cx), Y(cy)};
}

QSize DialogUnits::Size(int cx, int cy) const
{
    return {X(cx), Y(cy)};
}

}  // namespace quivo::ui
