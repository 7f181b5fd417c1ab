// The port devices Windows' device setup service enumerates, read into records.
#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

#include <cwchar>
#include <memory>

#include "platform/ports/ports_win32.h"
#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {
namespace {

struct DeviceSetRelease {
    void operator()(HDEVINFO set) const { ::SetupDiDestroyDeviceInfoList(set); }
};
using DeviceSet = std::unique_ptr<void, DeviceSetRelease>;

// A text property of the device; none when the device has none or it cannot be read. A list
// of texts (the hardware ids) gives its first, the most specific one. Each property gets a
// buffer of its own size, so a name longer than any fixed buffer is read whole.
std::optional<std::string> TextProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property)
{
    DWORD type = 0;
    DWORD size = 0;
    ::SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type, nullptr, 0, &size);
    if (size == 0 || (type != REG_SZ && type != REG_MULTI_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // One character more than the value, so the text ends even when the value does not.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    if (!::SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type, reinterpret_cast<BYTE*>(text.data()), size,
                                             nullptr))
        return std::nullopt;
    text.resize(std::wcslen(text.c_str()));
    return Utf8FromUtf16(text);
}

std::string InstanceId(HDEVINFO set, SP_DEVINFO_DATA& device)
{
    DWORD length = 0;
    ::SetupDiGetDeviceInstanceIdW(set, &device, nullptr, 0, &length);
    std::wstring id(length + 1, L'\0');
    if (length == 0 || !::SetupDiGetDeviceInstanceIdW(set, &device, id.data(), length, nullptr))
        return {};
    id.resize(std::wcslen(id.c_str()));
    return Utf8FromUtf16(id);
}

// The problem number counts only while the node says it has a problem; a disabled device
// has one, CM_PROB_DISABLED.
std::optional<unsigned long> ProblemNumber(DEVINST node)
{
    ULONG status = 0;
    ULONG problem = 0;
    if (::CM_Get_DevNode_Status(&status, &problem, node, 0) != CR_SUCCESS)
        return std::nullopt;
    return (status & DN_HAS_PROBLEM) != 0 ? problem : 0;
}

PortDeviceRecord ReadRecord(HDEVINFO set, SP_DEVINFO_DATA& device)
{
    PortDeviceRecord record;
    record.friendlyName = TextProperty(set, device, SPDRP_FRIENDLYNAME);
    record.problem = ProblemNumber(device.DevInst);
    record.hardwareId = TextProperty(set, device, SPDRP_HARDWAREID).value_or("");
    record.instanceId = InstanceId(set, device);
    record.manufacturer = TextProperty(set, device, SPDRP_MFG).value_or("");
    record.description = TextProperty(set, device, SPDRP_DEVICEDESC).value_or("");
    record.service = TextProperty(set, device, SPDRP_SERVICE).value_or("");
    return record;
}

}  // namespace

std::vector<PortDeviceRecord> ReadPortDevices()
{
    const HDEVINFO present = ::SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (present == INVALID_HANDLE_VALUE)
        return {};
    const DeviceSet set(present);
    std::vector<PortDeviceRecord> records;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; ::SetupDiEnumDeviceInfo(set.get(), index, &device); ++index)
        records.push_back(ReadRecord(set.get(), device));
    return records;
}

}  // namespace quivo::platform
