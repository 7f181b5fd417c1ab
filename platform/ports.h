// The serial ports present on this computer, as the port list offers them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quivo::platform {

/// Paths of the serial-port devices present now, in the system's numbering order; each one
/// is a name that SerialPort can open. Empty when there are none or the system says nothing.
std::vector<std::string> ListSerialPorts();

/// The same search over a tty class directory and a device directory of the caller's choice
/// (the real ones are /sys/class/tty and /dev); tests give it a tree of their own.
std::vector<std::string> ListSerialPortsIn(const std::filesystem::path& ttyClassDir,
                                           const std::filesystem::path& deviceDir);

/// What the system knows of a serial port's hardware. The USB fields are empty for a port
/// that is no USB device (a UART on the main board), and any of them may be empty when the
/// device does not report it.
struct SerialPortInfo {
    std::string path;          // as ListSerialPorts gives it
    std::string driver;        // the kernel driver: "ftdi_sio", "cp210x", "cdc_acm", "serial8250"
    std::string vendorId;      // USB vendor, four hexadecimal digits: "0403"
    std::string productId;     // USB product, four hexadecimal digits: "6001"
    std::string manufacturer;  // the USB device's own strings
    std::string product;
    std::string serialNumber;
};

/// The ports ListSerialPorts finds, in the same order, with what is known of each.
std::vector<SerialPortInfo> DescribeSerialPorts();

/// The same over directories of the caller's choice, as ListSerialPortsIn.
std::vector<SerialPortInfo> DescribeSerialPortsIn(const std::filesystem::path& ttyClassDir,
                                                  const std::filesystem::path& deviceDir);

/// One line for people choosing a port, for example
/// "FTDI FT232R USB UART (0403:6001, シリアル番号 A12345, ftdi_sio)".
std::string PortDescription(const SerialPortInfo& info);

}  // namespace quivo::platform
