// The behaviour preview's picture painted with QPainter, in a widget of the picture's size.
#pragma once

#include <QWidget>

#include "preview/preview_picture.h"

namespace quivo::ui {

/// Paints the core's picture shape by shape; a new picture replaces the old one at once.
class PreviewView : public QWidget {
public:
    explicit PreviewView(QWidget* parent = nullptr);

    void SetPicture(preview::Picture picture);
    const preview::Picture& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    preview::Picture m_picture;
};

/// Paints `picture` on `painter` from its top left.
void PaintPicture(QPainter& painter, const preview::Picture& picture);

}  // namespace quivo::ui
