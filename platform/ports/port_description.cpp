// The one-line description of a port shown next to its path.
#include "platform/ports/ports.h"

namespace quivo::platform {
namespace {

void Append(std::string& text, const std::string& part, const char* separator)
{
    if (part.empty())
        return;
    if (!text.empty())
        text += separator;
    text += part;
}

// Windows setup files name a placeholder where they know no maker: "(Standard port types)",
// "(標準ポート)". It names nobody, so the description leaves it out.
bool IsPlaceholder(const std::string& manufacturer)
{
    return manufacturer.size() >= 2 && manufacturer.front() == '(' && manufacturer.back() == ')';
}

// The device's own name when it gives one; otherwise what kind of port it is.
std::string DeviceName(const SerialPortInfo& info)
{
    std::string name;
    if (!IsPlaceholder(info.manufacturer))
        Append(name, info.manufacturer, " ");
    Append(name, info.product, " ");
    if (!name.empty())
        return name;
    return info.vendorId.empty() ? "シリアルポート" : "USB シリアルポート";
}

std::string Details(const SerialPortInfo& info)
{
    std::string details;
    if (!info.vendorId.empty() || !info.productId.empty())
        details = info.vendorId + ":" + info.productId;
    if (!info.serialNumber.empty())
        Append(details, "シリアル番号 " + info.serialNumber, ", ");
    Append(details, info.driver, ", ");
    return details;
}

}  // namespace

std::string PortDescription(const SerialPortInfo& info)
{
    const std::string details = Details(info);
    return details.empty() ? DeviceName(info) : DeviceName(info) + " (" + details + ")";
}

}  // namespace quivo::platform
