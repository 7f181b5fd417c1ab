// The behaviour preview's picture as an SVG document, for files and for reports that
// embed it.
#pragma once

#include <string>

#include "preview/preview_picture.h"

namespace quivo::preview {

/// A complete SVG document (UTF-8) of `picture`.
std::string SvgDocument(const Picture& picture);

}  // namespace quivo::preview
