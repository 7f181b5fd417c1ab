// The operating system's serial port, as the link needs it: open, line settings, transfer
// time-outs, a wait for received bytes that another thread can end, reads and writes.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace quivo::platform {

/// What the caller chooses about a port: its name and its line, in the system codes the
/// device passes through unchanged. Every caller passes the port list's text and leaves the
/// rest as it is: 115200 baud, 8 data bits, no parity, one stop bit, no parity check.
struct PortConfig {
    std::string portName{};  // as the port list shows it
    std::uint32_t baudRate = 115200;
    std::uint8_t byteSize = 8;     // data bits per character, 5 to 8
    std::uint8_t parity = 0;       // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint8_t stopBits = 0;     // 0 one, 1 one and a half, 2 two
    std::int32_t parityCheck = 0;  // only bit 0 counts: check the parity of received characters
};

/// Transfer time-outs in milliseconds, as the port is configured. A read of n bytes ends at
/// the latest readTotalMultiplier × n + readTotalConstant after it began. The write
/// time-outs are the port driver's own on systems that have them (Win32); the POSIX device
/// keeps writing until the caller's limit and does not use them. Neither device waits out
/// readInterval after a byte: both hand received bytes on as soon as they have them.
struct PortTimeouts {
    int readInterval = 0;
    int readTotalMultiplier = 0;
    int readTotalConstant = 0;
    int writeTotalMultiplier = 0;
    int writeTotalConstant = 0;
};

/// Result of Write, and of the link's SerialWrite, which the callers know by the small
/// integers 0 to 3: only 0 is a command written, every other result fails it alike.
enum class WriteResult {
    Written = 0,       // every byte was handed to the port
    TimedOut = 1,      // the caller's limit passed while the write went on, or the port failed on the way
    WrittenShort = 2,  // the port driver's own write time-out ended the write with bytes left over (Win32)
    Refused = 3,       // the port refused the write at once
};

/// One serial port, used from two threads: WaitForInput and Read belong to the one reader
/// thread; Wake may be called from any thread; everything else belongs to the thread that
/// opened the port, and Close must not run while the reader thread still uses the port.
class SerialBackend;

class SerialDevice {
public:
    SerialDevice();
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    /// Opens a port by name for this process alone: a port registered in memory under that
    /// name (RegisterMemoryPort), else the system's ("ttyUSB0" names /dev/ttyUSB0 and a name
    /// with a '/' is a path on POSIX; "COM3" names \\.\COM3 on Windows, and a name that
    /// starts with \\ is a device path). False when it is missing, held by another program
    /// or port object, or no serial device; DiagnosePortOpen tells which.
    bool Open(const std::string& portName);
    bool IsOpen() const { return backend_ != nullptr; }
    /// Discards what was received and not yet read; bytes still going out are kept.
    void PurgeInput();
    /// Reads the port's settings, applies the line settings of `config` (its name is Open's)
    /// without flow control and in binary (raw) mode, writes them back. False when the port
    /// refuses either step.
    bool Configure(const PortConfig& config);
    /// Sets the time-outs of Read and Write. False when the port has none to set.
    bool SetTimeouts(const PortTimeouts& timeouts);
    /// Reader thread: blocks until received bytes wait in the input queue or Wake is
    /// called; on Windows also until the read time-outs end a wait in silence. The number of
    /// bytes waiting (on Windows already taken from the port for the next Read); 0 when
    /// woken, on an error, in silence, or after a short wait on a dead line.
    int WaitForInput();
    /// Ends the current and every later WaitForInput and Read until the port is closed.
    void Wake();
    /// Reader thread: reads up to destination.size() bytes under the read time-outs.
    /// The number of bytes read, 0 on an error or when woken.
    int Read(std::span<std::uint8_t> destination);
    /// Writes all bytes under the write time-out and the caller's limit.
    WriteResult Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds limit);
    /// Closes the port, letting bytes still going out leave first, and gives a terminal
    /// device back the settings it had when it was opened (a Windows COM port is set up
    /// afresh by every program that opens it); nothing happens when none is open.
    void Close();

private:
    std::unique_ptr<SerialBackend> backend_;
};

}  // namespace quivo::platform
