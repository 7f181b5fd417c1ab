// Icon 128, the application's icon.
#include "ui/qt/app_icon.h"

// Resources compiled into a static library are registered only when asked for by name.
static void RegisterIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace quivo::ui {

QIcon AppIcon()
{
    static const bool registered = (RegisterIconResources(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/icons/128.png"));
}

}  // namespace quivo::ui
