// What prints the report's page to PDF, where the front-end's toolkit can.
#pragma once

#include <optional>
#include <string>

namespace quivo::operations {

/// Prints a page of HTML on A4 paper as a PDF document.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;
    /// The document's bytes, or nothing when the toolkit could not make it.
    virtual std::optional<std::string> PrintPdf(const std::string& html) = 0;
};

}  // namespace quivo::operations
