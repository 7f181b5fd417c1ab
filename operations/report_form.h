// The small dialog that asks the texts the commissioning report carries (template 133).
#pragma once

#include <optional>
#include <string>

namespace quivo::operations {

/// As the user typed them; any text, markup characters included.
struct ReportTexts {
    std::string site;
    std::string place;  // the unit's place in the site
    std::string technician;
    std::string note;
};

/// Asks for the site, the place, the technician and the note.
class ReportTextsDialog {
public:
    virtual ~ReportTextsDialog() = default;
    /// The texts as typed, or nothing when the dialog was left without OK.
    virtual std::optional<ReportTexts> Ask() = 0;
};

}  // namespace quivo::operations
