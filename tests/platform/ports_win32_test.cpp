// Port discovery through the system's own calls. Wine's device setup service has no port
// devices of its own, so under Wine the ports found come from those the prefix maps: the ones
// named under HKLM\Software\Wine\Ports when the wine server started
// (tests/wine/prepare_prefix_ports.sh registers two), and Wine's own COM1. The reader of the
// setup service is checked on device nodes a test registers, which Wine's service then lists.
#include <gtest/gtest.h>

#include <windows.h>

#include <setupapi.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ports/ports.h"
#include "platform/ports/ports_win32.h"
#include "platform/ports/windows_logic/mapped_com_ports.h"
#include "platform/system_text/wide_text_win32.h"
#include "tests/platform/serial_port_info_print.h"

namespace quivo::platform {
namespace {

using Names = std::vector<std::string>;

bool UnderWine()
{
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The value names of Wine's own port key: the COM ports the prefix registers.
Names PortsRegisteredWithWine()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Wine\\Ports", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return {};
    Names names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD length = 256;
        if (::RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.push_back(Utf8FromUtf16(std::wstring_view(name, length)));
    }
    ::RegCloseKey(key);
    return ComPortsInNumberingOrder(names);
}

bool Contains(const Names& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

SerialPortInfo PathOnly(const std::string& path)
{
    return SerialPortInfo{path, {}, {}, {}, {}, {}, {}};
}

// Where COM ports exist the list is never empty: each one the system maps is there, whether
// or not the setup service knows a device for it.
TEST(SystemPorts, EveryMappedComPortIsListed)
{
    const Names listed = ListSerialPorts();
    for (const std::string& port : ComPortsInNumberingOrder(ReadMappedPortNames()))
        EXPECT_TRUE(Contains(listed, port)) << port;
}

// Other tests of this program may register port devices meanwhile; those come first, so the
// registered ports are checked among themselves.
TEST(SystemPorts, PortsRegisteredWithWineAreListedInNumberingOrderWithNothingMoreKnown)
{
    if (!UnderWine())
        GTEST_SKIP() << "Wine's port key exists under Wine only";
    const Names registered = PortsRegisteredWithWine();
    ASSERT_FALSE(registered.empty())
        << "the Wine prefix registers no COM port: run tests/wine/prepare_prefix_ports.sh PREFIX "
           "before its wine server starts";

    Names listedRegistered;
    for (const SerialPortInfo& port : DescribeSerialPorts()) {
        if (!Contains(registered, port.path))
            continue;
        listedRegistered.push_back(port.path);
        EXPECT_EQ(port, PathOnly(port.path));
    }
    EXPECT_EQ(listedRegistered, registered);
}

// One device node of the "Ports" class as a driver's installation would leave it.
struct DeviceNode {
    const wchar_t* instanceId;
    std::optional<std::wstring> friendlyName;
    std::wstring hardwareIds;  // NUL-separated, most specific first
    std::wstring manufacturer;
    std::wstring description;
    std::wstring service;
    std::optional<SerialPortInfo> port;  // the port it makes
};

const std::vector<DeviceNode>& DeviceNodes()
{
    // Longer than the 512 bytes a fixed buffer for the name would hold.
    static const std::wstring longName = [] {
        std::wstring name;
        for (int i = 0; i < 200; ++i)
            name += L"ポート";
        return name + L" (COM4)";
    }();
    static const std::vector<DeviceNode> nodes{
        {L"FTDIBUS\\VID_0403+PID_6001+A12345A\\0000", L"USB Serial Port (COM3)",
         std::wstring(L"FTDIBUS\\COMPORT&VID_0403&PID_6001\0FTDIBUS\\COMPORT", 49), L"FTDI", L"USB Serial Port",
         L"FTSER2K", SerialPortInfo{"COM3", "FTSER2K", "0403", "6001", "FTDI", "USB Serial Port", "A12345"}},
        {L"USB\\VID_2341&PID_0043\\85736323", L"USB シリアル デバイス (COM12)",
         std::wstring(L"USB\\VID_2341&PID_0043&REV_0001\0USB\\VID_2341&PID_0043", 52), L"Microsoft",
         L"USB シリアル デバイス", L"usbser",
         SerialPortInfo{"COM12", "usbser", "2341", "0043", "Microsoft", "USB シリアル デバイス", "85736323"}},
        {L"ACPI\\PNP0501\\0", std::nullopt, L"ACPI\\PNP0501", L"(標準ポート)", L"通信ポート", L"Serial", std::nullopt},
        {L"ACPI\\PNP0501\\1", longName, L"ACPI\\PNP0501", L"(標準ポート)", L"通信ポート", L"Serial",
         SerialPortInfo{"COM4", "Serial", "", "", "(標準ポート)", "通信ポート", ""}},
    };
    return nodes;
}

// Registers the device nodes for one test and removes them after it. Wine lists such a node
// as present; Windows would want an administrator and a driver, so these run under Wine only.
// ctest runs each test in a process of its own, side by side: a mutex of the wine server lets
// one at a time hold the nodes.
class RegisteredPortDevices : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!UnderWine())
            GTEST_SKIP() << "registering device nodes changes a Windows system";
        turn_ = ::CreateMutexW(nullptr, FALSE, L"Local\\quivo-test-port-devices");
        ASSERT_NE(turn_, nullptr);
        // An owner that died leaves the mutex abandoned, which hands it over all the same.
        const DWORD wait = ::WaitForSingleObject(turn_, 60000);
        ASSERT_TRUE(wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) << wait;
        set_ = ::SetupDiCreateDeviceInfoList(&kPortsClass, nullptr);
        ASSERT_NE(set_, INVALID_HANDLE_VALUE);
        for (const DeviceNode& node : DeviceNodes())
            Register(node);
    }

    void TearDown() override
    {
        if (set_ != INVALID_HANDLE_VALUE) {
            for (SP_DEVINFO_DATA& device : made_)
                ::SetupDiRemoveDevice(set_, &device);
            ::SetupDiDestroyDeviceInfoList(set_);
        }
        if (turn_ != nullptr) {
            ::ReleaseMutex(turn_);
            ::CloseHandle(turn_);
        }
    }

private:
    void Register(const DeviceNode& node)
    {
        RemoveLeftOver(node.instanceId);
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof device;
        ASSERT_TRUE(::SetupDiCreateDeviceInfoW(set_, node.instanceId, &kPortsClass, node.description.c_str(), nullptr,
                                               0, &device))
            << ::GetLastError();
        made_.push_back(device);
        if (node.friendlyName)
            SetText(device, SPDRP_FRIENDLYNAME, *node.friendlyName + L'\0');
        SetText(device, SPDRP_HARDWAREID, node.hardwareIds + L'\0' + L'\0');
        SetText(device, SPDRP_MFG, node.manufacturer + L'\0');
        SetText(device, SPDRP_SERVICE, node.service + L'\0');
        ASSERT_TRUE(::SetupDiRegisterDeviceInfo(set_, &device, 0, nullptr, nullptr, nullptr)) << ::GetLastError();
    }

    // A node a crashed run left behind would make the next run's registration fail.
    void RemoveLeftOver(const wchar_t* instanceId)
    {
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof device;
        if (::SetupDiOpenDeviceInfoW(set_, instanceId, nullptr, 0, &device))
            ::SetupDiRemoveDevice(set_, &device);
    }

    void SetText(SP_DEVINFO_DATA& device, DWORD property, const std::wstring& value)
    {
        EXPECT_TRUE(::SetupDiSetDeviceRegistryPropertyW(set_, &device, property,
                                                        reinterpret_cast<const BYTE*>(value.data()),
                                                        static_cast<DWORD>(value.size() * sizeof(wchar_t))))
            << property << ": " << ::GetLastError();
    }

    HANDLE turn_ = nullptr;
    HDEVINFO set_ = INVALID_HANDLE_VALUE;
    std::vector<SP_DEVINFO_DATA> made_;
};

TEST_F(RegisteredPortDevices, AreReadWithEveryProperty)
{
    std::map<std::string, PortDeviceRecord> read;
    for (PortDeviceRecord& record : ReadPortDevices())
        read[record.instanceId] = std::move(record);
    for (const DeviceNode& node : DeviceNodes()) {
        const std::string instanceId = Utf8FromUtf16(node.instanceId);
        SCOPED_TRACE(instanceId);
        ASSERT_EQ(read.count(instanceId), 1u);
        const PortDeviceRecord& record = read[instanceId];
        EXPECT_EQ(record.friendlyName,
                  node.friendlyName ? std::optional(Utf8FromUtf16(*node.friendlyName)) : std::nullopt);
        EXPECT_EQ(record.problem, std::optional<unsigned long>(0));
        EXPECT_EQ(record.hardwareId, Utf8FromUtf16(node.hardwareIds.substr(0, node.hardwareIds.find(L'\0'))));
        EXPECT_EQ(record.manufacturer, Utf8FromUtf16(node.manufacturer));
        EXPECT_EQ(record.description, Utf8FromUtf16(node.description));
        EXPECT_EQ(record.service, Utf8FromUtf16(node.service));
    }
}

// The devices' ports in the setup service's order, then the ports only the mapping knows.
TEST_F(RegisteredPortDevices, TheirPortsComeFirstInTheServicesOrder)
{
    std::vector<SerialPortInfo> expected;
    for (const PortDeviceRecord& record : ReadPortDevices()) {
        for (const DeviceNode& node : DeviceNodes())
            if (Utf8FromUtf16(node.instanceId) == record.instanceId && node.port)
                expected.push_back(*node.port);
    }
    ASSERT_EQ(expected.size(), 3u);
    for (const std::string& port : ComPortsInNumberingOrder(ReadMappedPortNames()))
        expected.push_back(PathOnly(port));
    EXPECT_EQ(DescribeSerialPorts(), expected);
}

}  // namespace
}  // namespace quivo::platform
