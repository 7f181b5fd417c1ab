// The behaviour preview painted with QPainter.
#include "ui/qt/preview_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace quivo::ui {
namespace {

QColor ColourOf(preview::Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

void PaintLine(QPainter& painter, const preview::Line& line)
{
    QPen pen(ColourOf(line.colour), line.width);
    if (line.dashed)
        pen.setDashPattern({6.0 / line.width, 4.0 / line.width});
    painter.setPen(pen);
    QPolygonF points;
    for (const preview::Point& p : line.points)
        points << QPointF(p.x, p.y);
    painter.drawPolyline(points);
}

}  // namespace

PreviewView::PreviewView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void PreviewView::SetPicture(preview::Picture picture)
{
    m_picture = std::move(picture);
    setFixedSize(static_cast<int>(m_picture.width), static_cast<int>(m_picture.height));
    update();
}

void PreviewView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintPicture(painter, m_picture);
}

void PaintPicture(QPainter& painter, const preview::Picture& picture)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const preview::Line& line : picture.grid)
        PaintLine(painter, line);
    for (const preview::Rectangle& r : picture.rectangles)
        painter.fillRect(QRectF(r.x, r.y, r.width, r.height), ColourOf(r.fill));
    for (const preview::Line& line : picture.lines)
        PaintLine(painter, line);
    for (const preview::Text& text : picture.texts) {
        QFont font = painter.font();
        font.setPixelSize(static_cast<int>(text.size));
        font.setBold(text.bold);
        painter.setFont(font);
        painter.setPen(ColourOf(text.colour));
        const QString words = QString::fromStdString(text.text);
        const qreal width = QFontMetricsF(font).horizontalAdvance(words);
        const qreal shift = text.anchor == preview::Text::Anchor::Start    ? 0
                            : text.anchor == preview::Text::Anchor::Middle ? width / 2
                                                                           : width;
        painter.drawText(QPointF(text.at.x - shift, text.at.y), words);
    }
}

}  // namespace quivo::ui
