// The main dialog's message boxes, shown with QMessageBox.
#pragma once

#include <QWidget>

#include "operations/message_boxes.h"

namespace quivo::ui {

/// Modal boxes owned by one window, without icon, with the caption and text exactly as given
/// (plain text). OK boxes end with OK or Escape; Yes/No boxes only with Yes or No, as they
/// have no cancel button and no close box; Yes/No/Cancel boxes with Cancel also by Escape
/// and the close box. A box stays usable while its owner is disabled
/// by a wait notice. UI thread only.
class DialogMessageBoxes final : public operations::MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget& owner) : owner_(owner) {}
    operations::BoxAnswer Show(const std::string& text, const std::string& caption,
                               operations::BoxButtons buttons) override;

private:
    QWidget& owner_;
};

}  // namespace quivo::ui
