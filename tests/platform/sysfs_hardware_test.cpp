// What the port list tells about each port on Linux: the walk of a sysfs tree laid out as the
// kernel lays it out.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ports/tty_search_linux.h"
#include "tests/platform/serial_port_info_print.h"

namespace quivo::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsbBus = "pci0000:00/0000:00:14.0/usb1";

// One file under sys/devices, given relative to it.
struct Attribute {
    std::string file;
    std::string value;
};

// One tty as the kernel shows it: its device under sys/devices, that device's driver under
// sys/bus, the UART type file of serial-core ports, and attribute files on the way up.
struct PortCase {
    const char* name;
    std::string tty;
    std::string device;
    std::string driver;
    int uartType;  // -1: no type file
    std::vector<Attribute> attributes;
    std::optional<SerialPortInfo> expected;  // its path is filled in by the test
};

std::vector<Attribute> UsbDevice(const std::string& dir, const char* vendor, const char* product,
                                 std::vector<std::pair<const char*, const char*>> strings)
{
    std::vector<Attribute> attributes{{dir + "/idVendor", vendor}, {dir + "/idProduct", product}};
    for (auto [file, value] : strings)
        attributes.push_back({dir + "/" + file, value});
    return attributes;
}

std::vector<Attribute> Join(std::vector<Attribute> a, const std::vector<Attribute>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class FakeSysfs {
public:
    FakeSysfs()
    {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "quivo-sysfs-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data()))
            root_ = pattern;
        MakeDirectory(root_ / "sys/class/tty");
        MakeDirectory(root_ / "dev");
    }
    ~FakeSysfs()
    {
        std::error_code error;
        if (!root_.empty())
            fs::remove_all(root_, error);
    }

    void Add(const PortCase& port)
    {
        const fs::path sys = root_ / "sys";
        const fs::path device = sys / "devices" / port.device;
        const fs::path ttyDir = device / "tty" / port.tty;
        MakeDirectory(ttyDir);
        Link(ttyDir, sys / "class/tty" / port.tty);
        Link(device, ttyDir / "device");
        MakeDirectory(sys / port.driver);
        Link(sys / port.driver, device / "driver");
        if (port.uartType >= 0)
            WriteFile(ttyDir / "type", std::to_string(port.uartType));
        for (const Attribute& attribute : port.attributes)
            WriteFile(sys / "devices" / attribute.file, attribute.value);
        WriteFile(root_ / "dev" / port.tty, "");
    }

    fs::path TtyClass() const { return root_ / "sys/class/tty"; }
    fs::path Dev() const { return root_ / "dev"; }

private:
    static void Check(const std::error_code& error, const fs::path& path)
    {
        if (error)
            ADD_FAILURE() << path << ": " << error.message();
    }
    static void MakeDirectory(const fs::path& dir)
    {
        std::error_code error;
        fs::create_directories(dir, error);
        Check(error, dir);
    }
    // Relative, as sysfs links are, so the walk must resolve them where they lie. Ports on
    // one device share its driver link.
    static void Link(const fs::path& target, const fs::path& link)
    {
        MakeDirectory(link.parent_path());
        std::error_code error;
        if (fs::is_symlink(link, error))
            return;
        fs::create_directory_symlink(fs::relative(target, link.parent_path(), error), link, error);
        Check(error, link);
    }
    static void WriteFile(const fs::path& file, const std::string& value)
    {
        MakeDirectory(file.parent_path());
        std::ofstream out(file);
        if (!value.empty())
            out << value << "\n";  // sysfs ends every value with a line end
        if (!out)
            ADD_FAILURE() << file << ": not written";
    }

    fs::path root_;
};

const std::vector<PortCase>& PortCases()
{
    static const std::string ftdi = std::string(kUsbBus) + "/1-1";
    static const std::string hub = std::string(kUsbBus) + "/1-2";
    static const std::string cp210x = hub + "/1-2.3";
    static const std::string arduino = std::string(kUsbBus) + "/1-4";
    static const std::vector<PortCase> cases{
        {"UsbWithEveryAttribute", "ttyUSB0", ftdi + "/1-1:1.0/ttyUSB0", "bus/usb-serial/drivers/ftdi_sio", -1,
         UsbDevice(ftdi, "0403", "6001",
                   {{"manufacturer", "FTDI"}, {"product", "FT232R USB UART"}, {"serial", "A12345"}}),
         SerialPortInfo{"", "ftdi_sio", "0403", "6001", "FTDI", "FT232R USB UART", "A12345"}},
        // Behind a hub that reports its own ids: the adapter's are the nearer ones.
        {"UsbWithoutSerialBehindAHub", "ttyUSB1", cp210x + "/1-2.3:1.0/ttyUSB1", "bus/usb-serial/drivers/cp210x", -1,
         Join(UsbDevice(hub, "05e3", "0608", {{"product", "USB2.0 Hub"}}),
              UsbDevice(cp210x, "10c4", "ea60",
                        {{"manufacturer", "Silicon Labs"}, {"product", "CP2102 USB to UART Bridge Controller"}})),
         SerialPortInfo{"", "cp210x", "10c4", "ea60", "Silicon Labs", "CP2102 USB to UART Bridge Controller", ""}},
        // A CDC ACM modem's tty hangs off the USB interface itself, not off a port device.
        {"CdcAcm", "ttyACM0", arduino + "/1-4:1.0", "bus/usb/drivers/cdc_acm", -1,
         UsbDevice(arduino, "2341", "0043", {{"manufacturer", "Arduino (www.arduino.cc)"}, {"serial", "85736323"}}),
         SerialPortInfo{"", "cdc_acm", "2341", "0043", "Arduino (www.arduino.cc)", "", "85736323"}},
        {"Uart8250",
         "ttyS0",
         "platform/serial8250",
         "bus/platform/drivers/serial8250",
         4,
         {},
         SerialPortInfo{"", "serial8250", "", "", "", "", ""}},
        {"PhantomUartIsSkipped",
         "ttyS1",
         "platform/serial8250",
         "bus/platform/drivers/serial8250",
         0,
         {},
         std::nullopt},
    };
    return cases;
}

class PortDetailsTest : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortDetailsTest, DescribesTheHardwareBehindTheTty)
{
    const PortCase& c = GetParam();
    FakeSysfs sysfs;
    sysfs.Add(c);
    const auto ports = DescribeSerialPortsIn(sysfs.TtyClass(), sysfs.Dev());
    if (!c.expected) {
        EXPECT_TRUE(ports.empty());
        return;
    }
    SerialPortInfo expected = *c.expected;
    expected.path = (sysfs.Dev() / c.tty).string();
    EXPECT_EQ(ports, std::vector<SerialPortInfo>{expected});
}

INSTANTIATE_TEST_SUITE_P(Ports, PortDetailsTest, ::testing::ValuesIn(PortCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The descriptions follow the port list itself, port for port.
TEST(PortDetails, SameSearchAndOrderAsThePortList)
{
    FakeSysfs sysfs;
    for (const PortCase& c : PortCases())
        sysfs.Add(c);
    std::vector<std::string> described;
    for (const SerialPortInfo& info : DescribeSerialPortsIn(sysfs.TtyClass(), sysfs.Dev()))
        described.push_back(info.path);
    EXPECT_EQ(described, ListSerialPortsIn(sysfs.TtyClass(), sysfs.Dev()));
    EXPECT_EQ(described.size(), 4u);
}

}  // namespace
}  // namespace quivo::platform
