// Text of several lines for a terminal.
#include "cli/printable_lines.h"

#include "platform/system_text/utf8_text.h"

namespace quivo::cli {

std::string PrintableLines(std::string_view text, std::string_view indent)
{
    std::string shown;
    // Each pass cuts at the next line feed, so no feed goes through PrintableText; "a\nb" with
    // indent "  " gives "a\n  b", the last piece taking no feed.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        shown += platform::PrintableText(text.substr(0, end)) + "\n" + std::string(indent);
        text.remove_prefix(end + 1);
    }
    return shown + platform::PrintableText(text);
}

}  // namespace quivo::cli
