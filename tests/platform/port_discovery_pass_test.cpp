// Port discovery on Windows, on device data as the device setup service reports it: which
// devices make a port, under which name and in which order, what each one tells of its
// hardware, the COM ports the system maps without a device, and the end of insertions after
// a failed one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ports/windows_logic/mapped_com_ports.h"
#include "platform/ports/windows_logic/port_discovery_pass.h"
#include "tests/platform/serial_port_info_print.h"

namespace quivo::platform {
namespace {

using Names = std::vector<std::string>;

// One recorded device, with the port it makes: none when it makes none.
struct DeviceCase {
    const char* name;
    PortDeviceRecord record;
    std::optional<SerialPortInfo> port;
};

PortDeviceRecord Device(const char* friendlyName, std::optional<unsigned long> problem, const char* hardwareId,
                        const char* instanceId, const char* manufacturer, const char* description, const char* service)
{
    return {friendlyName ? std::optional<std::string>(friendlyName) : std::nullopt,
            problem,
            hardwareId,
            instanceId,
            manufacturer,
            description,
            service};
}

const std::vector<DeviceCase>& DeviceCases()
{
    static const std::vector<DeviceCase> cases{
        // FTDI's own driver puts the port on its bus and the interface's letter after the
        // serial number.
        {"FtdiUsbSerialPort",
         Device("USB Serial Port (COM3)", 0, "FTDIBUS\\COMPORT&VID_0403&PID_6001",
                "FTDIBUS\\VID_0403+PID_6001+A12345A\\0000", "FTDI", "USB Serial Port", "FTSER2K"),
         SerialPortInfo{"COM3", "FTSER2K", "0403", "6001", "FTDI", "USB Serial Port", "A12345"}},
        {"DisabledIsLeftOut",
         Device("USB Serial Port (COM4)", kProblemDisabled, "FTDIBUS\\COMPORT&VID_0403&PID_6001",
                "FTDIBUS\\VID_0403+PID_6001+B7777A\\0000", "FTDI", "USB Serial Port", "FTSER2K"),
         std::nullopt},
        {"JapaneseMotherboardPort",
         Device("通信ポート (COM1)", 0, "ACPI\\PNP0501", "ACPI\\PNP0501\\0", "(標準ポート)", "通信ポート", "Serial"),
         SerialPortInfo{"COM1", "Serial", "", "", "(標準ポート)", "通信ポート", ""}},
        // No "COM" in it: the whole friendly name less its ')'.
        {"PrinterPortKeepsItsName",
         Device("Printer Port (LPT1)", 0, "ACPI\\PNP0400", "ACPI\\PNP0400\\0", "(Standard port types)", "Printer Port",
                "Parport"),
         SerialPortInfo{"Printer Port (LPT1", "Parport", "", "", "(Standard port types)", "Printer Port", ""}},
        {"UsbCdcWithSerialNumber",
         Device("USB シリアル デバイス (COM12)", 0, "USB\\VID_2341&PID_0043&REV_0001",
                "USB\\VID_2341&PID_0043\\85736323", "Microsoft", "USB シリアル デバイス", "usbser"),
         SerialPortInfo{"COM12", "usbser", "2341", "0043", "Microsoft", "USB シリアル デバイス", "85736323"}},
        // A device without a serial number gets an instance part Windows makes up.
        {"MissingDriverStaysWithoutSerialNumber",
         Device("USB-SERIAL CH340 (COM5)", 28, "USB\\VID_1A86&PID_7523&REV_0254",
                "USB\\VID_1A86&PID_7523\\5&2A3B4C5D&0&2", "", "USB-SERIAL CH340", ""),
         SerialPortInfo{"COM5", "", "1a86", "7523", "", "USB-SERIAL CH340", ""}},
        // One interface of a composite device: the serial number is its parent's.
        {"CompositeInterface",
         Device("Arduino Leonardo (COM10)", 0, "USB\\Vid_2341&Pid_8036&Rev_0100&MI_00",
                "USB\\VID_2341&PID_8036&MI_00\\6&1F3C7E2&0&0000", "Arduino LLC", "Arduino Leonardo", "usbser"),
         SerialPortInfo{"COM10", "usbser", "2341", "8036", "Arduino LLC", "Arduino Leonardo", ""}},
        // Its port, if the driver maps one, comes back with the mapped ports.
        {"NoFriendlyNameIsLeftOut",
         Device(nullptr, 0, "USB\\VID_10C4&PID_EA60&REV_0100", "USB\\VID_10C4&PID_EA60\\0001", "Silicon Labs",
                "CP210x USB to UART Bridge", "silabser"),
         std::nullopt},
        {"UnknownStatusIsLeftOut",
         Device("Bluetooth 経由の標準シリアル (COM7)", std::nullopt, "BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}",
                "BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}_LOCALMFG&0000\\7&1234&0&000000000000_00000000",
                "Microsoft", "Bluetooth 経由の標準シリアル", "BTHMODEM"),
         std::nullopt},
        // Two devices may well claim one name; both are listed.
        {"SecondDeviceWithTheSameName",
         Device("Prolific USB-to-Serial Comm Port (COM3)", 0, "USB\\VID_067B&PID_2303&REV_0300",
                "USB\\VID_067B&PID_2303\\6&ABC&0&1", "Prolific", "Prolific USB-to-Serial Comm Port", "Ser2pl"),
         SerialPortInfo{"COM3", "Ser2pl", "067b", "2303", "Prolific", "Prolific USB-to-Serial Comm Port", ""}},
        // Ids that break the usual form give nothing rather than a wrong number.
        {"IdsOutOfForm",
         Device("Odd Port (COM20)", 0, "USB\\VID_04G3&PID_60", "USB\\VID_04G3&PID_60", "Odd", "Odd Port", "odd"),
         SerialPortInfo{"COM20", "odd", "", "", "Odd", "Odd Port", ""}},
    };
    return cases;
}

std::vector<PortDeviceRecord> AllRecords()
{
    std::vector<PortDeviceRecord> records;
    for (const DeviceCase& c : DeviceCases())
        records.push_back(c.record);
    return records;
}

Names PathsOf(const std::vector<SerialPortInfo>& ports)
{
    Names paths;
    for (const SerialPortInfo& port : ports)
        paths.push_back(port.path);
    return paths;
}

SerialPortInfo PathOnly(const char* path)
{
    return SerialPortInfo{path, {}, {}, {}, {}, {}, {}};
}

class PortDeviceTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(PortDeviceTest, MakesItsPortWithWhatItTellsOfItsHardware)
{
    const DeviceCase& c = GetParam();
    const auto ports = DiscoverPorts({c.record}, {});
    if (c.port)
        EXPECT_EQ(ports, std::vector<SerialPortInfo>{*c.port});
    else
        EXPECT_EQ(ports, std::vector<SerialPortInfo>{});
}

INSTANTIATE_TEST_SUITE_P(Devices, PortDeviceTest, ::testing::ValuesIn(DeviceCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The list shows the devices as the system enumerates them: COM3 before COM1, no sorting,
// no merging of equal names.
TEST(PortDiscoveryPass, KeepsTheSystemsOrderOfTheDevices)
{
    EXPECT_EQ(PathsOf(DiscoverPorts(AllRecords(), {})),
              (Names{"COM3", "COM1", "Printer Port (LPT1", "COM12", "COM5", "COM10", "COM3", "COM20"}));
}

TEST(PortDiscoveryPass, NoDevicesAndNothingMappedGiveAnEmptyList)
{
    EXPECT_TRUE(DiscoverPorts({}, {}).empty());
    EXPECT_TRUE(DiscoverPorts({}, {"C:", "LPT1", "NUL"}).empty());
}

TEST(MappedComPorts, OnlyComPortsOnceInNumberingOrder)
{
    struct Case {
        const char* name;
        Names mapped;
        Names ports;
    };
    const Case cases[] = {
        {"numbers_not_letters",
         {"COM10", "COM9", "COM1", "COM2", "COM100"},
         {"COM1", "COM2", "COM9", "COM10", "COM100"}},
        // QueryDosDeviceW and SERIALCOMM both name most ports; Wine's links are lower case.
        {"once_each_in_upper_case", {"COM3", "com3", "COM3", "Com12"}, {"COM3", "COM12"}},
        {"other_devices_left_out",
         {"C:", "LPT1", "CNCA0", "COM", "COMX", "COM1A", "COM0", "COM03", "PhysicalDrive0", "COM1234567890", ""},
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComPortsInNumberingOrder(c.mapped), c.ports) << c.name;
}

// Wine's device setup service lists no port at all, and on Windows a port without a device
// node of the class has only its mapped name: those follow the devices' ports, each once.
TEST(PortDiscoveryPass, MappedPortsNoDeviceNamedFollowInNumberingOrder)
{
    struct Case {
        const char* name;
        std::vector<PortDeviceRecord> devices;
        Names mapped;
        std::vector<SerialPortInfo> ports;
    };
    const PortDeviceRecord com3 = DeviceCases()[0].record;
    const SerialPortInfo com3Port = *DeviceCases()[0].port;
    const PortDeviceRecord com1 = DeviceCases()[2].record;
    const SerialPortInfo com1Port = *DeviceCases()[2].port;
    const PortDeviceRecord nameless = DeviceCases()[7].record;
    const Case cases[] = {
        {"wine_no_devices",
         {},
         {"COM12", "COM1", "C:", "COM9", "COM1"},
         {PathOnly("COM1"), PathOnly("COM9"), PathOnly("COM12")}},
        {"devices_keep_their_order_and_details",
         {com3, com1},
         {"COM1", "COM3", "COM2", "COM10"},
         {com3Port, com1Port, PathOnly("COM2"), PathOnly("COM10")}},
        {"device_without_friendly_name_listed_by_its_mapping",
         {com3, nameless},
         {"COM3", "COM8"},
         {com3Port, PathOnly("COM8")}},
        {"all_mapped_ports_have_devices", {com3, com1}, {"COM3", "COM1"}, {com3Port, com1Port}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiscoverPorts(c.devices, c.mapped), c.ports) << c.name;
}

// A list that refuses an entry (out of memory) keeps the ports before it and takes nothing
// more in that pass, not even the mapped ports; the next pass starts afresh.
TEST(PortDiscoveryPass, AfterAFailedInsertionThePassInsertsNothing)
{
    int attempts = 0;
    const auto refuseThird = [&](std::vector<SerialPortInfo>& list, const SerialPortInfo& port) {
        if (++attempts == 3)
            return false;
        return AppendPort(list, port);
    };
    const Names mapped{"COM30", "COM31"};
    EXPECT_EQ(PathsOf(DiscoverPorts(AllRecords(), mapped, refuseThird)), (Names{"COM3", "COM1"}));
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(
        PathsOf(DiscoverPorts(AllRecords(), mapped)),
        (Names{"COM3", "COM1", "Printer Port (LPT1", "COM12", "COM5", "COM10", "COM3", "COM20", "COM30", "COM31"}));
}

}  // namespace
}  // namespace quivo::platform
