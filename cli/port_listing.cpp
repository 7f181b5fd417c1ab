// The serial ports for the command line.
#include "port_listing.h"

#include "json_text.h"
#include "ports.h"

namespace quivo::cli {

std::vector<std::string> ListPortPaths()
{
    return platform::ListSerialPorts();
}

std::string PortListingText()
{
    std::string text;
    for (const std::string& port : ListPortPaths())
        text += port + "\n";
    return text;
}

std::string PortListingJson()
{
    std::string json = "[";
    for (const std::string& port : ListPortPaths())
        json += std::string(json.size() > 1 ? ",\n " : "\n ") + "{\"path\": " + JsonString(port) + "}";
    return json + (json.size() > 1 ? "\n]\n" : "]\n");
}

std::string PortOpenProblemText(const std::string&)
{
    return {};
}

}  // namespace quivo::cli
