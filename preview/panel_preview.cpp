// The behaviour preview of the panel's values.
#include "preview/panel_preview.h"

#include "settings/panel_binding.h"
#include "settings/settings_line.h"
#include "settings/text_file.h"

namespace quivo::preview {

settings::SettingsValues PanelValues(const panel::Panel& panel)
{
    // The settings text a write would send, line by line as the unit takes its set commands.
    settings::SettingsValues values{};
    for (const std::string& line : settings::SplitTextLines(settings::BuildSettingsText(panel))) {
        const settings::SettingsLine split = settings::SplitSettingsLine(line);
        if (const std::optional<std::size_t> index = settings::ParameterIndex(split.key))
            values[*index] = split.value;
    }
    return values;
}

PanelPreview PreviewOfValues(const settings::SettingsValues& values, const IntensityCourse& course)
{
    PanelPreview preview{SettingsFault(values), {}};
    if (preview.fault.empty())
        preview.picture = DrawPreview(values, course, BuildTimeline(values, course));
    return preview;
}

PanelPreview PreviewOfPanel(const panel::Panel& panel, const IntensityCourse& course)
{
    return PreviewOfValues(PanelValues(panel), course);
}

}  // namespace quivo::preview
