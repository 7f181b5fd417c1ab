// What a widget shows for a text the core keeps with line feeds.
#include "ui/qt/display_text.h"

namespace quivo::ui {

QString DisplayText(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.remove(QLatin1Char('\n'));
    shown.remove(QLatin1Char('\r'));
    return shown;
}

}  // namespace quivo::ui
