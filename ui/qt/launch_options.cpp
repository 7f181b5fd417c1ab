// Whether the quivo program has a display to open its dialog on.
#include "ui/qt/launch_options.h"

#include <algorithm>
#include <cstdlib>

namespace quivo::ui {

bool DisplayAvailable(const std::vector<std::string>& arguments)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return argument == "-platform" || argument == "--platform" || argument == "-display" || argument == "--display";
    });
}

const char* NoDisplayMessage()
{
    return "quivo: デスクトップ環境(ディスプレイ)が必要です。コマンドラインでは quivo-cli を使ってください。\n";
}

}  // namespace quivo::ui
