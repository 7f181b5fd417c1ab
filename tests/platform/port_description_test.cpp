// The one line shown next to a port's name, from what the system knows of its hardware.
#include <gtest/gtest.h>

#include <string>

#include "platform/ports/ports.h"
#include "tests/platform/serial_port_info_print.h"

namespace quivo::platform {
namespace {

// One row: the name its test instance takes, the port's hardware as the system reports it (path,
// driver, vendor id, product id, maker, product, serial number), and the exact line expected.
struct DescriptionCase {
    const char* name;
    SerialPortInfo info;
    const char* text;
};

class PortDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(PortDescriptionTest, OneLineForPeople)
{
    // The whole line must match: maker and product, then in parentheses vendor:product, the serial
    // number after シリアル番号 and the driver, each part dropped with its comma when empty.
    EXPECT_EQ(PortDescription(GetParam().info), GetParam().text);
}

// Names fall back when strings are missing: USB ids alone give USB シリアルポート, no ids give シリアルポート,
// and a parenthesised maker such as (標準ポート) is skipped; the final lambda names each instance after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Infos, PortDescriptionTest,
    ::testing::Values(
        DescriptionCase{"Everything",
                        {"/dev/ttyUSB0", "ftdi_sio", "0403", "6001", "FTDI", "FT232R USB UART", "A12345"},
                        "FTDI FT232R USB UART (0403:6001, シリアル番号 A12345, ftdi_sio)"},
        DescriptionCase{"NoSerial",
                        {"/dev/ttyUSB1", "cp210x", "10c4", "ea60", "Silicon Labs", "CP2102", ""},
                        "Silicon Labs CP2102 (10c4:ea60, cp210x)"},
        DescriptionCase{"ProductOnly",
                        {"/dev/ttyACM0", "cdc_acm", "2341", "0043", "", "Uno", "8573"},
                        "Uno (2341:0043, シリアル番号 8573, cdc_acm)"},
        DescriptionCase{"UsbWithoutStrings",
                        {"/dev/ttyUSB2", "ch341", "1a86", "7523", "", "", ""},
                        "USB シリアルポート (1a86:7523, ch341)"},
        DescriptionCase{"Uart", {"/dev/ttyS0", "serial8250", "", "", "", "", ""}, "シリアルポート (serial8250)"},
        DescriptionCase{"NothingKnown", {"/dev/ttyX0", "", "", "", "", "", ""}, "シリアルポート"},
        DescriptionCase{"WindowsUsbSerial",
                        {"COM3", "FTSER2K", "0403", "6001", "FTDI", "USB Serial Port", "A12345"},
                        "FTDI USB Serial Port (0403:6001, シリアル番号 A12345, FTSER2K)"},
        // Setup files name a placeholder in parentheses where they know no maker.
        DescriptionCase{
            "WindowsStandardPort", {"COM1", "Serial", "", "", "(標準ポート)", "通信ポート", ""}, "通信ポート (Serial)"},
        DescriptionCase{"WindowsMappedOnly", {"COM2", "", "", "", "", "", ""}, "シリアルポート"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivo::platform
