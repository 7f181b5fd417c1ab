// Builds a dialog's widgets from its template.
#pragma once

#include <QDialog>

#include <map>

#include "res/dialog_template.h"

namespace quivo::ui {

/// The widgets of a template's controls by id; labels and frames are not in it.
using TemplateControls = std::map<int, QWidget*>;

/// The template's font: the dialog font at its point size.
QFont TemplateFont();

/// Gives `dialog` the template's font, caption and fixed client size and creates every item
/// at its place: ids as objectName "control<id>" and property "controlId", accessible names,
/// drop-down lists holding their items with nothing selected, spins attached to their fields,
/// and the tab order of the template. Frames lie under the controls they hold.
TemplateControls BuildTemplate(QDialog& dialog, const res::DialogTemplate& dialogTemplate);

/// The same with the items on `page` instead, a widget that the caller places in the dialog
/// (the page of a scroll area): the page takes the fixed client size, the dialog the font
/// and the caption.
TemplateControls BuildTemplate(QDialog& dialog, QWidget& page, const res::DialogTemplate& dialogTemplate);

/// The control id a template widget carries, -1 for any other widget.
int ControlIdOf(const QWidget* widget);

}  // namespace quivo::ui
