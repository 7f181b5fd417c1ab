// How wide a text of the picture is, estimated from its characters alone: the picture is
// laid out once for every painter (QPainter, GDI, SVG), each with its own fonts, so it keeps
// its labels apart and on the canvas by a width each of them stays within.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quivo::preview {

/// The width in pixels of `text` at font size `size`: a full width for each Japanese (or any
/// other non-ASCII) character, six tenths of it for each ASCII one, a little more in bold.
double TextWidth(std::string_view text, double size, bool bold = false);

/// `text` in lines no wider than `width`, each broken after the last "、", "。" or space that
/// keeps it within, or else between two characters.
std::vector<std::string> WrappedLines(std::string_view text, double size, double width);

/// `text`, or its end after "…" when it is wider than `width` (a long file name keeps its
/// file's own name).
std::string FittedText(std::string_view text, double size, double width, bool bold = false);

}  // namespace quivo::preview
