// The serial ports for the command line.
#include "cli/port_listing.h"

#include "cli/json_text.h"
#include "platform/system_text/utf8_text.h"

namespace quivo::cli {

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
    std::string json = "[";
    for (const platform::SerialPortInfo& port : ports) {
        json += std::string(json.size() > 1 ? ",\n" : "\n") + "  {\"path\": " + JsonString(port.path) +
                ", \"description\": " + JsonString(platform::PortDescription(port)) +
                ", \"driver\": " + JsonString(port.driver) + ", \"vendorId\": " + JsonString(port.vendorId) +
                ", \"productId\": " + JsonString(port.productId) +
                ", \"manufacturer\": " + JsonString(port.manufacturer) + ", \"product\": " + JsonString(port.product) +
                ", \"serialNumber\": " + JsonString(port.serialNumber) + "}";
    }
    return json + (json.size() > 1 ? "\n]\n" : "]\n");
}

}  // namespace quivo::cli
