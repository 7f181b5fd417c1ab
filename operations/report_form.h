// The small dialog that asks the texts the commissioning report carries (template 133).
#pragma once

#include <optional>
#include <string>

namespace quivo::operations {

/// What the report needs of a job and the unit cannot tell, as the user typed it; any text,
/// markup characters included. Empty where nothing was typed.
struct ReportTexts {
    std::string site;        // 現場
    std::string address;     // 住所
    std::string place;       // 設置場所: the unit's place in the site
    std::string serial;      // 装置の製造番号, from the unit's rating plate
    std::string owner;       // 所有者
    std::string contractor;  // 施工会社
    std::string technician;  // 担当者
    std::string note;        // 備考
};

/// Asks for the job's details.
class ReportTextsDialog {
public:
    virtual ~ReportTextsDialog() = default;
    /// The texts as typed over `filled` (the open job's details), or nothing when the dialog
    /// was left without OK; the details the form does not show are kept as `filled` holds them.
    virtual std::optional<ReportTexts> Ask(const ReportTexts& filled) = 0;
};

}  // namespace quivo::operations
