// SerialDevice: a port registered in memory when the name is one, else the system's.
#include "platform/serial/serial_device.h"

#include <map>
#include <mutex>

#include "platform/serial/serial_backend.h"

namespace quivo::platform {
namespace {

// One mutex guards the registry for every thread. Registry() builds the map on its first call.
std::mutex registryMutex;
std::map<std::string, std::function<std::unique_ptr<SerialBackend>()>>& Registry()
{
    static std::map<std::string, std::function<std::unique_ptr<SerialBackend>()>> ports;
    return ports;
}

}  // namespace

void RegisterMemoryPort(const std::string& portName, std::function<std::unique_ptr<SerialBackend>()> open)
{
    std::lock_guard lock(registryMutex);
    // Registering a name again replaces its opener.
    Registry()[portName] = std::move(open);
}

void UnregisterMemoryPort(const std::string& portName)
{
    std::lock_guard lock(registryMutex);
    Registry().erase(portName);
}

// Open asks this first, so a registered name hides the system port of that name.
std::unique_ptr<SerialBackend> OpenMemoryPort(const std::string& portName, bool& registered)
{
    std::function<std::unique_ptr<SerialBackend>()> open;
    {
        std::lock_guard lock(registryMutex);
        const auto found = Registry().find(portName);
        registered = found != Registry().end();
        if (!registered)
            return nullptr;
        // The opener is copied and called only after the lock is released, so an opener that
        // registers or unregisters ports itself cannot deadlock on the mutex.
        open = found->second;
    }
    return open();
}

SerialDevice::SerialDevice() = default;

SerialDevice::~SerialDevice()
{
    Close();
}

// A registered name whose opener refuses gives false without trying the system port; only
// unregistered names reach OpenSystemPort.
bool SerialDevice::Open(const std::string& portName)
{
    bool registered = false;
    backend_ = OpenMemoryPort(portName, registered);
    if (!registered)
        backend_ = OpenSystemPort(portName);
    return backend_ != nullptr;
}

// Each member below forwards to the open backend; without one it does nothing and reports failure:
// false, 0 bytes or Refused.
void SerialDevice::PurgeInput()
{
    if (backend_)
        backend_->PurgeInput();
}

bool SerialDevice::Configure(const PortConfig& config)
{
    return backend_ && backend_->Configure(config);
}

bool SerialDevice::SetTimeouts(const PortTimeouts& timeouts)
{
    return backend_ && backend_->SetTimeouts(timeouts);
}

int SerialDevice::WaitForInput()
{
    return backend_ ? backend_->WaitForInput() : 0;
}

void SerialDevice::Wake()
{
    if (backend_)
        backend_->Wake();
}

int SerialDevice::Read(std::span<std::uint8_t> destination)
{
    return backend_ ? backend_->Read(destination) : 0;
}

WriteResult SerialDevice::Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds limit)
{
    return backend_ ? backend_->Write(bytes, limit) : WriteResult::Refused;
}

// Destroying the backend does the closing, as SerialBackend promises; the destructor calls this so
// a device going out of scope closes its port.
void SerialDevice::Close()
{
    backend_.reset();
}

}  // namespace quivo::platform
