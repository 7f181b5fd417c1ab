// A settings file of any content, as an import hands it to the panel: the file reader
// splits it into lines, each line goes through the panel binding onto a panel in its
// start state, the check before a write looks at the result, and the panel is turned
// back into settings text. Whatever the file held, that text must be the seventeen
// canonical lines, reading it back onto a fresh panel must give the same text again, and
// what the check let through must still pass it when read back.
#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "operations/message_boxes.h"
#include "panel/headless_panel.h"
#include "panel/panel_settings.h"
#include "panel/panel_template.h"
#include "panel/start_state.h"
#include "settings/parameter_table.h"
#include "settings/settings_check.h"
#include "settings/settings_line.h"
#include "settings/strict_settings_file.h"
#include "settings/text_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace quivo;
using fuzz::Check;
using fuzz::Fail;

// The input goes to the reader as a file: one memory file for the whole run, rewritten for
// every input and opened through its /proc name, so the real open, lock and read path runs
// without touching the disk.
class InputFile {
public:
    InputFile()
    {
        fd_ = ::memfd_create("quivo-settings-fuzz", MFD_CLOEXEC);
        if (fd_ < 0)
            Fail("memfd_create failed");
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }

    const std::string& Fill(std::string_view bytes)
    {
        if (::ftruncate(fd_, 0) != 0)
            Fail("ftruncate of the memory file failed");
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (n <= 0)
                Fail("pwrite to the memory file failed");
            done += static_cast<std::size_t>(n);
        }
        return path_;
    }

private:
    int fd_ = -1;
    std::string path_;
};

// Lines as a settings file is meant to be read: LF ends a line, a CR right before it goes
// with it, a CR anywhere else stays, and a last line without an end still counts.
std::vector<std::string> ExpectedLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes);
            break;
        }
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string> ReadLines(InputFile& file, std::string_view bytes)
{
    settings::TextFileReader reader;
    if (!reader.Open(file.Fill(bytes)))
        Fail("the reader could not open the memory file");
    std::vector<std::string> lines;
    std::string line;
    settings::ReadStatus status;
    while ((status = reader.ReadLine(line)) == settings::ReadStatus::Line)
        lines.push_back(line);
    Check(status == settings::ReadStatus::End, "the reader stopped with an error on a readable file");
    return lines;
}

// The value field as the C library's strtol reads it in base 10, limited to 32 bits: the
// split claims to read it that way.
std::int32_t StrtolValue(std::string_view field)
{
    const std::string terminated{field};
    const long long value = std::strtoll(terminated.c_str(), nullptr, 10);
    if (value < INT32_MIN)
        return INT32_MIN;
    if (value > INT32_MAX)
        return INT32_MAX;
    return static_cast<std::int32_t>(value);
}

void CheckSplit(std::string_view line)
{
    const settings::SettingsLine split = settings::SplitSettingsLine(line);
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) {
        Check(split.key == line && split.value == 0, "a line without a comma must be all key, value 0",
              std::string{line});
        return;
    }
    std::string_view field = line.substr(comma + 1);
    field = field.substr(0, field.find(','));
    Check(split.key == line.substr(0, comma), "the key must be the text before the first comma", std::string{line});
    Check(split.value == StrtolValue(field), "the value must read as strtol reads it",
          std::string{line} + "\ngot " + std::to_string(split.value) + ", strtol gives " +
              std::to_string(StrtolValue(field)));
}

// Everything a control shows or keeps, for every control of the panel, so "changes no
// control" can be tested.
struct ControlState {
    int checked;
    int selection;
    bool enabled;
    std::string text;
    bool operator==(const ControlState&) const = default;
};

std::vector<ControlState> Snapshot(const panel::Panel& p)
{
    std::vector<ControlState> state;
    for (const auto* controls : {&panel::ListControls(), &panel::CheckControls(), &panel::InteractiveControls()})
        for (res::ControlId id : *controls)
            state.push_back({p.Checked(id), p.Selection(id), p.Enabled(id), p.Text(id)});
    return state;
}

// Seventeen lines in key order, each exactly as FormatSettingsLine writes its value: the
// text a write sends and an export saves.
void CheckCanonical(const std::string& text)
{
    std::size_t at = 0;
    for (std::string_view key : settings::kSettingsKeys) {
        const std::size_t end = text.find('\n', at);
        Check(end != std::string::npos, "settings text has fewer than seventeen lines", text);
        const std::string_view line = std::string_view{text}.substr(at, end - at);
        Check(line.size() > key.size() + 1 && line.starts_with(key) && line[key.size()] == ',',
              "settings line out of key order or without its comma", text);
        const std::string_view digits = line.substr(key.size() + 1);
        std::int32_t value = 0;
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        Check(error == std::errc{} && stop == digits.data() + digits.size(),
              "settings value is no 32-bit decimal integer", text);
        Check(settings::FormatSettingsLine(key, value) == std::string{line} + "\n",
              "settings value is not written in its plain decimal form", text);
        at = end + 1;
    }
    Check(at == text.size(), "settings text has more than seventeen lines", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile file;
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};

    const std::vector<std::string> lines = ReadLines(file, bytes);
    Check(lines == ExpectedLines(bytes), "the reader split the file into other lines");

    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    for (const std::string& line : lines) {
        CheckSplit(line);
        panel::ApplySettingsLine(panel, line);
    }

    const auto before = Snapshot(panel);
    const std::optional<settings::RuleBreak> broken = settings::FirstBrokenRule(panel::SettingsOnPanel(panel));
    const bool valid = !broken;
    Check(Snapshot(panel) == before, "reading the panel for the check changed a control");
    if (broken)
        Check(!broken->warning.empty() && !broken->keys.empty(), "a broken rule must have a warning and its values",
              broken->warning);

    const std::string text = settings::SettingsValuesText(panel::SettingsOnPanel(panel));
    Check(Snapshot(panel) == before, "building the settings text changed a control");
    CheckCanonical(text);

    // The text is what an export saves and a write sends; read back, as an import does, it
    // must give the same text again.
    panel::HeadlessPanel reread;
    panel::ApplyStartState(reread);
    for (const std::string& line : ExpectedLines(text))
        panel::ApplySettingsLine(reread, line);
    const std::string again = settings::SettingsValuesText(panel::SettingsOnPanel(reread));
    Check(again == text, "settings text read back onto a fresh panel gives other text",
          "first:\n" + text + "read back:\n" + again);

    // The check guards the write, and the write sends the text, not the panel: a panel the
    // check lets through must not send settings that the check stops once read back.
    if (valid)
        if (const auto rereadBroken = settings::FirstBrokenRule(panel::SettingsOnPanel(reread)))
            Fail("the check passed a panel whose settings text, read back, breaks a rule",
                 text + "read back, the check says: " + rereadBroken->warning);
    return 0;
}
