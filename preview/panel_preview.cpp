// The behaviour preview of the panel's values.
#include "preview/panel_preview.h"

namespace quivo::preview {

PanelPreview PreviewOfValues(const settings::SettingsValues& values, const IntensityCourse& course)
{
    PanelPreview preview{SettingsFault(values), {}};
    if (preview.fault.empty())
        preview.picture = DrawPreview(values, course, BuildTimeline(values, course));
    return preview;
}

}  // namespace quivo::preview
