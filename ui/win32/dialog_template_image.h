// A dialog template of res/ laid out as the DLGTEMPLATEEX that the dialog manager builds
// windows from: styles per item kind, the templates' Japanese face at 9 points.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "res/dialog_template.h"

namespace quivo::ui {

/// The window styles of the dialog itself.
struct DialogStyle {
    DWORD style;
    DWORD exStyle;
};

/// The drop-down part of a list, below its selection field, in dialog units: a template
/// gives only the field's height, while the dialog manager takes the whole height.
inline constexpr int kDropListExtent = 120;

/// The template in memory, for CreateDialogIndirectParamW and DialogBoxIndirectParamW.
/// Items keep the template's order (and so its tab order), except that the group frames go
/// last: a frame is then below the check box that sits on its edge and, clipped to its
/// siblings, never paints over it.
class DialogTemplateImage {
public:
    DialogTemplateImage(const res::DialogTemplate& dialog, DialogStyle style);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(image_.data()); }

private:
    // 32-bit words keep the start DWORD-aligned, as the dialog manager requires.
    std::vector<std::uint32_t> image_;
};

/// The styles a control of that kind is created with (WS_CHILD and WS_VISIBLE included).
DWORD ItemStyle(const res::DialogItem& item);

}  // namespace quivo::ui
