// The behaviour preview of what the dialog's panel holds now, for the preview windows of
// both front-ends: the values are those a write would send, read as the unit reads them.
#pragma once

#include <string>

#include "preview/preview_picture.h"

namespace quivo::preview {

struct PanelPreview {
    std::string fault;  // why the panel's values give no preview; empty when `picture` holds it
    Picture picture;
};

/// The preview of `values`, read from a panel, under `course`.
PanelPreview PreviewOfValues(const settings::SettingsValues& values, const IntensityCourse& course);

}  // namespace quivo::preview
