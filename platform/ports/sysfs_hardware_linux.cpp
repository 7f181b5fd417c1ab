// What Linux's sysfs tells about the hardware behind each serial port.
#include <fstream>
#include <system_error>

#include "platform/ports/tty_search_linux.h"

namespace quivo::platform {
namespace {

namespace fs = std::filesystem;

// A sysfs attribute's value without its line end; empty when the device has no such file.
std::string ReadAttribute(const fs::path& file)
{
    std::ifstream in(file);
    std::string value;
    std::getline(in, value);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\r' || value.back() == '\t'))
        value.pop_back();
    return value;
}

bool IsUsbDevice(const fs::path& dir)
{
    std::error_code error;
    return fs::exists(dir / "idVendor", error) && fs::exists(dir / "idProduct", error);
}

// The tty's device is a usb-serial port or a USB interface below the USB device itself;
// the device's own strings sit with idVendor in the nearest ancestor that has one (a hub
// further up has its own, which is not the adapter's). Empty when no ancestor is USB.
fs::path UsbDeviceAbove(const fs::path& ttyDir)
{
    std::error_code error;
    fs::path dir = fs::canonical(ttyDir / "device", error);
    if (error)
        return {};
    for (; dir.has_relative_path(); dir = dir.parent_path()) {
        if (IsUsbDevice(dir))
            return dir;
    }
    return {};
}

// The device's "driver" link points at the driver's directory, named after the driver.
std::string DriverName(const fs::path& ttyDir)
{
    std::error_code error;
    const fs::path target = fs::read_symlink(ttyDir / "device" / "driver", error);
    return error ? std::string() : target.filename().string();
}

SerialPortInfo Describe(const fs::path& ttyDir, std::string path)
{
    SerialPortInfo info;
    info.path = std::move(path);
    info.driver = DriverName(ttyDir);
    const fs::path usb = UsbDeviceAbove(ttyDir);
    if (usb.empty())
        return info;
    info.vendorId = ReadAttribute(usb / "idVendor");
    info.productId = ReadAttribute(usb / "idProduct");
    info.manufacturer = ReadAttribute(usb / "manufacturer");
    info.product = ReadAttribute(usb / "product");
    info.serialNumber = ReadAttribute(usb / "serial");
    return info;
}

}  // namespace

std::vector<SerialPortInfo> DescribeSerialPortsIn(const fs::path& ttyClassDir, const fs::path& deviceDir)
{
    std::vector<SerialPortInfo> ports;
    for (std::string& path : ListSerialPortsIn(ttyClassDir, deviceDir)) {
        const fs::path ttyDir = ttyClassDir / fs::path(path).filename();
        ports.push_back(Describe(ttyDir, std::move(path)));
    }
    return ports;
}

std::vector<SerialPortInfo> DescribeSerialPorts()
{
    return DescribeSerialPortsIn("/sys/class/tty", "/dev");
}

}  // namespace quivo::platform
