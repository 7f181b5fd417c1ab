// How the port list shows what is known of each port beside its name.
#pragma once

#include <QComboBox>

namespace quivo::ui {

/// The item role that holds a port's description; the item's text stays its name.
inline constexpr int kPortDescriptionRole = Qt::UserRole + 1;

/// Makes `list` show each entry's description beside its name in the drop-down, widened to
/// fit them, and the selected entry's description as its tooltip. The list's own text, the
/// name the operations open, is left alone.
void ShowPortDescriptions(QComboBox& list);

}  // namespace quivo::ui
