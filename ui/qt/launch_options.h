// Whether the quivo program has a display to open its dialog on, and what it says without one.
#pragma once

#include <string>
#include <vector>

namespace quivo::ui {

/// Whether Qt has a screen to open a window on: an X or Wayland display in the environment,
/// a platform chosen through QT_QPA_PLATFORM, or one of Qt's own -platform or -display
/// arguments. Without one, Qt would abort with its advice to reinstall the program.
bool DisplayAvailable(const std::vector<std::string>& arguments);

/// The one line quivo prints when there is no display, with its line end.
const char* NoDisplayMessage();

}  // namespace quivo::ui
