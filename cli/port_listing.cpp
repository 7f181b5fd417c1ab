// The serial ports for the command line.
#include "cli/port_listing.h"

#include "cli/json_text.h"
#include "platform/system_text/utf8_text.h"

namespace quivo::cli {

// Each port becomes one line of its path, a tab and its description, both passed through
// PrintableText so that what the device reports cannot act on the terminal; an empty list gives an
// empty string.
std::string PortListingText(const std::vector<platform::SerialPortInfo>& ports)
{
    std::string text;
    for (const platform::SerialPortInfo& port : ports)
        text +=
            platform::PrintableText(port.path) + "\t" + platform::PrintableText(platform::PortDescription(port)) + "\n";
    return text;
}

std::string PortListingJson(const std::vector<platform::SerialPortInfo>& ports)
{
    // ordered_json keeps each object's keys in the order written below, and an empty port list
    // still gives "[]"; JsonText turns bytes that are no UTF-8 into U+FFFD and escapes DEL and C1,
    // and the newline ends the document.
    nlohmann::ordered_json listing = nlohmann::ordered_json::array();
    for (const platform::SerialPortInfo& port : ports)
        listing.push_back({{"path", port.path},
                           {"description", platform::PortDescription(port)},
                           {"driver", port.driver},
                           {"vendorId", port.vendorId},
                           {"productId", port.productId},
                           {"manufacturer", port.manufacturer},
                           {"product", port.product},
                           {"serialNumber", port.serialNumber}});
    return JsonText(listing) + "\n";
}

}  // namespace quivo::cli
