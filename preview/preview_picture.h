// The behaviour preview as a picture of simple shapes, drawn once here and painted by each
// front-end with its own painter (QPainter, GDI) or written as SVG. Coordinates are pixels
// from the top left; texts name their font size and which end of them the position holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preview/behaviour_model.h"

namespace quivo::preview {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Colour fill;
};

/// Joined straight segments; a dashed one is drawn in dashes of a few pixels.
struct Line {
    std::vector<Point> points;
    Colour colour;
    double width = 1;
    bool dashed = false;
};

struct Text {
    enum class Anchor { Start, Middle, End };
    Point at;  // the baseline's point at the anchor
    std::string text;
    Colour colour;
    double size = 12;
    Anchor anchor = Anchor::Start;
    bool bold = false;
};

/// Painted in this order: the grid, the rectangles, the lines, then the texts; so the bars
/// lie over the grid lines (a short gap between two bars is never hidden by one) and every
/// text over everything.
struct Picture {
    double width = 0;
    double height = 0;
    std::vector<Line> grid;
    std::vector<Rectangle> rectangles;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

/// The picture of `timeline`, made by BuildTimeline from `values` and `course`: the course
/// as the steps the model takes it in, with the thresholds of the used groups, on top; a
/// lane each for A, B, C, the buzzer and recording below on the same time axis (the
/// course's own times: a course file's, or seconds from a record's start), each with its
/// bars, or why it never switched; the switches and their causes; and the legend with the
/// estimate's note and the assumptions. Its texts keep apart from each other and within its
/// width.
Picture DrawPreview(const settings::SettingsValues& values, const IntensityCourse& course, const Timeline& timeline);

}  // namespace quivo::preview
