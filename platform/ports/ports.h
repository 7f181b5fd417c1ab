// The serial ports present on this computer, as the port list offers them.
#pragma once

#include <string>
#include <vector>

namespace quivo::platform {

/// Names of the serial ports present now, each one a name that SerialPort can open. Linux:
/// device paths ("/dev/ttyUSB0") in the system's numbering order. Windows: port names
/// ("COM3") in the order the system enumerates the port devices, then the COM ports the
/// system maps without such a device, in numbering order. Empty when there are none or the
/// system says nothing.
std::vector<std::string> ListSerialPorts();

/// What the system knows of a serial port's hardware. The USB fields are empty for a port
/// that is no USB device (a UART on the main board), and any of them may be empty when the
/// device does not report it.
struct SerialPortInfo {
    std::string path;          // as ListSerialPorts gives it
    std::string driver;        // Linux: "ftdi_sio", "cdc_acm", "serial8250"; Windows: the
                               // driver's service, "FTSER2K", "usbser", "Serial"
    std::string vendorId;      // USB vendor, four lower-case hexadecimal digits: "0403"
    std::string productId;     // USB product, four lower-case hexadecimal digits: "6001"
    std::string manufacturer;  // Linux: the USB device's own strings; Windows: those of the
    std::string product;       // driver's setup file (manufacturer, device description)
    std::string serialNumber;

    bool operator==(const SerialPortInfo&) const = default;
};

/// The ports ListSerialPorts finds, in the same order, with what is known of each.
std::vector<SerialPortInfo> DescribeSerialPorts();

/// One line for people choosing a port, for example
/// "FTDI FT232R USB UART (0403:6001, シリアル番号 A12345, ftdi_sio)".
std::string PortDescription(const SerialPortInfo& info);

}  // namespace quivo::platform
