// Message boxes owned by the main dialog: the Qt dialog shows real ones; tests and the
// command-line tool answer them from a script or a prompt.
#pragma once

#include <string>

namespace quivo::panel {

/// YesNo has Yes as its default button (Enter answers Yes); YesNoDefaultNo has No, for a
/// question whose Yes changes the unit or the building, so that Enter pressed by habit
/// sends nothing.
enum class BoxButtons { Ok, YesNo, YesNoDefaultNo };
enum class BoxAnswer { Ok, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    /// Shows a modal box without icon and returns the button the user pressed.
    virtual BoxAnswer Show(const std::string& text, const std::string& caption, BoxButtons buttons) = 0;
};

}  // namespace quivo::panel
