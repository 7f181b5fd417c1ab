// The preview window "動作図": what the dialog's values would do in an earthquake.
#pragma once

#include <functional>

#include "settings/settings_values.h"

namespace quivo::operations {

/// The values a preview shows, asked anew each time it redraws.
using SettingsSource = std::function<settings::SettingsValues()>;

/// Opens the front-end's preview window. The window reads no controls: it shows what its
/// source hands it, and asks again whenever the dialog's controls may have changed.
class PreviewOpener {
public:
    virtual ~PreviewOpener() = default;
    /// Opens the window over `settings`, or brings the open one forward.
    virtual void Open(SettingsSource settings) = 0;
};

}  // namespace quivo::operations
