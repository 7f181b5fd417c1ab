// The picture written as SVG.
#include "preview/svg_writer.h"

#include <cstdio>

#include "platform/system_text/utf8_text.h"

namespace quivo::preview {
namespace {

// Every coordinate, size and stroke width is written with one decimal, so 12.345 becomes "12.3"
// and 4 becomes "4.0".
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Each of the three components goes out as two lower-case hex digits behind '#', so red 255, green
// 0, blue 16 gives "#ff0010".
std::string ColourText(Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

const char* AnchorName(Text::Anchor anchor)
{
    switch (anchor) {
    case Text::Anchor::Start:
        return "start";
    case Text::Anchor::Middle:
        return "middle";
    case Text::Anchor::End:
        return "end";
    }
    // Reached only for a value outside the three enumerators, which is then anchored at its start.
    return "start";
}

std::string PolylineElement(const Line& line)
{
    std::string points;
    // Points are separated by spaces and each point's x and y by a comma, as in "10.0,20.0
    // 30.5,40.0".
    for (const Point& p : line.points)
        points += (points.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
    return "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + ColourText(line.colour) +
           "\" stroke-width=\"" + Number(line.width) + "\"" + (line.dashed ? " stroke-dasharray=\"6,4\"" : "") + "/>\n";
}

}  // namespace

std::string SvgDocument(const Picture& picture)
{
    // The width and height serve both as the document's size and as its viewBox, so one picture
    // unit is one SVG user unit.
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        Number(picture.width) + "\" height=\"" + Number(picture.height) + "\" viewBox=\"0 0 " + Number(picture.width) +
        " " + Number(picture.height) + "\" font-family=\"'Noto Sans CJK JP', 'Yu Gothic', 'Meiryo', sans-serif\">\n";
    // Elements paint in document order, so the white background goes first, then grid lines,
    // rectangles and lines, and the texts last, on top of everything.
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const Line& line : picture.grid)
        svg += PolylineElement(line);
    for (const Rectangle& r : picture.rectangles)
        svg += "<rect x=\"" + Number(r.x) + "\" y=\"" + Number(r.y) + "\" width=\"" + Number(r.width) + "\" height=\"" +
               Number(r.height) + "\" fill=\"" + ColourText(r.fill) + "\"/>\n";
    for (const Line& line : picture.lines)
        svg += PolylineElement(line);
    for (const Text& text : picture.texts)
        svg += "<text x=\"" + Number(text.at.x) + "\" y=\"" + Number(text.at.y) + "\" font-size=\"" +
               Number(text.size) + "\" fill=\"" + ColourText(text.colour) + "\" text-anchor=\"" +
               AnchorName(text.anchor) + "\"" + (text.bold ? " font-weight=\"bold\"" : "") + ">" +
               platform::MarkupEscaped(text.text) + "</text>\n";
    return svg + "</svg>\n";
}

}  // namespace quivo::preview
