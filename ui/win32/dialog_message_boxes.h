// The main dialog's message boxes, shown with MessageBoxW.
#pragma once

#include "operations/message_boxes.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// Modal boxes owned by one window, without icon, with the caption and text as given.
/// OK boxes end with OK or Escape; Yes/No boxes, which have no cancel button and so no
/// close box, only with Yes or No (Escape does nothing, also under Wine); Yes/No/Cancel boxes
/// also with Cancel, by Escape and the close box. A box stays usable while its owner is
/// disabled by a wait notice, and leaves it disabled. UI thread only.
class DialogMessageBoxes final : public operations::MessageBoxes {
public:
    /// The owner's window is taken at each box, so that the boxes can be made before it.
    explicit DialogMessageBoxes(const TemplateDialog& owner) : owner_(owner) {}
    operations::BoxAnswer Show(const std::string& text, const std::string& caption,
                               operations::BoxButtons buttons) override;

private:
    const TemplateDialog& owner_;
};

}  // namespace quivo::ui
