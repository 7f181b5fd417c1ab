// The serial device on Windows: a COM port open for overlapped transfers. The reader's wait
// for input is itself a read, waited on together with the event that Wake sets.
#include "platform/serial/serial_backend.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "platform/serial/deadline.h"
#include "platform/serial/port_open_win32.h"
#include "platform/serial/unique_handle_win32.h"

namespace quivo::platform {
namespace {

constexpr DWORD kInputQueue = 100;
constexpr DWORD kOutputQueue = 512;
// The most one read takes: the reader's chunk.
constexpr DWORD kChunk = 100;
// A dead line (an unplugged adapter, a peer that hung up) fails every read at once; the
// reader rests this long on the wake event before it tries again, so that it does not spin.
constexpr DWORD kDeadLineWaitMs = 100;
// A read that the driver has not ended this long after its own total time-out is given up.
constexpr DWORD kReadOverrunMs = 2000;
// The pause after a byte at which a read hands on what it has: the driver's shortest. The
// unit's replies are short, and waiting out a longer pause would hold each one back by it.
// Windows documents another way to hand bytes on at once (an interval of MAXDWORD with a
// total time-out), but Wine never completes an overlapped read set up so.
constexpr DWORD kHandOnIntervalMs = 1;

// Why the wait is a read and not WaitCommEvent(EV_RXCHAR) followed by a read: a read waits
// for the first byte just as well, it needs no second call once bytes are there, and it
// works where WaitCommEvent does not (Wine on a pseudo-terminal ends WaitCommEvent at once
// with an empty mask). The read's total time-out ends it in silence, so the reader looks at
// its run flag a few times a second at no cost; Wake ends it at once through the stop event.
class Win32Serial final : public SerialBackend {
public:
    // Every read and write has ended by the time its call returns, so the driver uses none of
    // this object's buffers any more, and closing the handles is all there is to do. A write
    // returns only once the driver has completed it, and the close does not take back what the
    // driver has. The line settings are not given back: every Windows program sets up a COM
    // port's DCB when it opens it, and a change of speed now could garble the last command while
    // the adapter still sends it.
    ~Win32Serial() override = default;

    bool Open(const std::string& portName)
    {
        port_ = OpenPortHandle(portName).port;
        if (!port_.Valid())
            return false;
        stopEvent_ = UniqueHandle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        readEvent_ = UniqueHandle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        writeEvent_ = UniqueHandle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        if (!stopEvent_.Valid() || !readEvent_.Valid() || !writeEvent_.Valid())
            return false;
        ::SetupComm(port_.Get(), kInputQueue, kOutputQueue);
        return true;
    }

    // The bytes a read already took belong to the reader thread and stay for its next Read.
    void PurgeInput() override { ::PurgeComm(port_.Get(), PURGE_RXCLEAR); }

    bool Configure(const PortConfig& config) override
    {
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (!::GetCommState(port_.Get(), &dcb))
            return false;
        dcb.BaudRate = config.baudRate;
        dcb.ByteSize = config.byteSize;
        dcb.Parity = config.parity;
        dcb.StopBits = config.stopBits;
        dcb.fBinary = TRUE;
        dcb.fParity = (config.parityCheck & 1) != 0 ? TRUE : FALSE;
        // No flow control of any kind, and DTR and RTS low. The DSR sensitivity, the error
        // character, abort-on-error and the characters and limits stay as the driver had them.
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
        dcb.fTXContinueOnXoff = FALSE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fNull = FALSE;
        dcb.fRtsControl = RTS_CONTROL_DISABLE;
        return ::SetCommState(port_.Get(), &dcb);
    }

    bool SetTimeouts(const PortTimeouts& timeouts) override
    {
        COMMTIMEOUTS driver{};
        if (!::GetCommTimeouts(port_.Get(), &driver))
            return false;
        driver.ReadIntervalTimeout = kHandOnIntervalMs;
        driver.ReadTotalTimeoutMultiplier = static_cast<DWORD>(timeouts.readTotalMultiplier);
        driver.ReadTotalTimeoutConstant = static_cast<DWORD>(timeouts.readTotalConstant);
        driver.WriteTotalTimeoutMultiplier = static_cast<DWORD>(timeouts.writeTotalMultiplier);
        driver.WriteTotalTimeoutConstant = static_cast<DWORD>(timeouts.writeTotalConstant);
        if (!::SetCommTimeouts(port_.Get(), &driver))
            return false;
        readLimitMs_ = driver.ReadTotalTimeoutMultiplier * kChunk + driver.ReadTotalTimeoutConstant + kReadOverrunMs;
        return true;
    }

    int WaitForInput() override
    {
        if (Held() == 0)
            ReadChunk();
        return Woken() ? 0 : static_cast<int>(Held());
    }

    void Wake() override { ::SetEvent(stopEvent_.Get()); }

    int Read(std::span<std::uint8_t> destination) override
    {
        if (Held() == 0)
            ReadChunk();
        if (Woken())
            return 0;
        const std::size_t n = std::min(destination.size(), Held());
        std::copy_n(held_.begin() + static_cast<std::ptrdiff_t>(heldStart_), n, destination.begin());
        heldStart_ += n;
        return static_cast<int>(n);
    }

    WriteResult Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds limit) override
    {
        const Deadline callerLimit(limit);
        OVERLAPPED transfer{};
        transfer.hEvent = writeEvent_.Get();
        if (!::WriteFile(port_.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &transfer)) {
            if (::GetLastError() != ERROR_IO_PENDING) {
                DWORD errors = 0;
                ::ClearCommError(port_.Get(), &errors, nullptr);
                return WriteResult::Refused;
            }
            // The caller's bytes must outlive the write: one still going at the limit is
            // cancelled, and its end waited for.
            if (::WaitForSingleObject(writeEvent_.Get(), static_cast<DWORD>(callerLimit.RemainingMs())) !=
                WAIT_OBJECT_0)
                ::CancelIoEx(port_.Get(), &transfer);
        }
        DWORD written = 0;
        if (::GetOverlappedResult(port_.Get(), &transfer, &written, TRUE))
            return written == bytes.size() ? WriteResult::Written : WriteResult::WrittenShort;
        // The driver's write time-out ends a write with the bytes written so far and a status
        // that Windows reports as success with a short count; Wine turns that status into a
        // failure with ERROR_TIMEOUT, as it does for a read.
        return ::GetLastError() == ERROR_TIMEOUT ? WriteResult::WrittenShort : WriteResult::TimedOut;
    }

private:
    std::size_t Held() const { return heldEnd_ - heldStart_; }
    bool Woken() const { return ::WaitForSingleObject(stopEvent_.Get(), 0) == WAIT_OBJECT_0; }

    // One overlapped read of up to a chunk, ended by the driver's time-outs, by Wake, or here
    // once the driver overruns its own limit. A read ended here is cancelled, and its end waited
    // for, before the buffer and the OVERLAPPED go out of use; the bytes it took by then come
    // back in its count and are kept.
    void ReadChunk()
    {
        heldStart_ = heldEnd_ = 0;
        if (Woken())
            return;
        OVERLAPPED transfer{};
        transfer.hEvent = readEvent_.Get();
        if (!::ReadFile(port_.Get(), held_.data(), kChunk, nullptr, &transfer) &&
            ::GetLastError() != ERROR_IO_PENDING) {
            RestAfterFailure();
            return;
        }
        const HANDLE ends[] = {readEvent_.Get(), stopEvent_.Get()};
        const bool cancelled = ::WaitForMultipleObjects(2, ends, FALSE, readLimitMs_) != WAIT_OBJECT_0;
        if (cancelled)
            ::CancelIoEx(port_.Get(), &transfer);
        DWORD taken = 0;
        const bool completed = ::GetOverlappedResult(port_.Get(), &transfer, &taken, TRUE);
        const DWORD error = completed ? ERROR_SUCCESS : ::GetLastError();
        heldEnd_ = taken;
        // A read that its total time-out ends completes on Windows with the bytes it has, and
        // with ERROR_TIMEOUT under Wine: the same thing, not a failure.
        if (!completed && !cancelled && error != ERROR_TIMEOUT)
            RestAfterFailure();
    }

    // When the driver aborts on line errors, it fails every read and write until its error state
    // is cleared; a dead line fails them anyway, and the rest keeps the reader from spinning.
    void RestAfterFailure()
    {
        DWORD errors = 0;
        ::ClearCommError(port_.Get(), &errors, nullptr);
        ::WaitForSingleObject(stopEvent_.Get(), kDeadLineWaitMs);
    }

    UniqueHandle port_;
    UniqueHandle stopEvent_;  // set by Wake and never reset: every later wait ends at once
    UniqueHandle readEvent_;
    UniqueHandle writeEvent_;
    // Bytes the last read took that Read has not handed on yet. The reader thread's alone.
    std::array<std::uint8_t, kChunk> held_{};
    std::size_t heldStart_ = 0;
    std::size_t heldEnd_ = 0;
    DWORD readLimitMs_ = INFINITE;  // until SetTimeouts, only Wake ends a read for sure
};

}  // namespace

std::unique_ptr<SerialBackend> OpenSystemPort(const std::string& portName)
{
    auto port = std::make_unique<Win32Serial>();
    if (!port->Open(portName))
        return nullptr;
    return port;
}

}  // namespace quivo::platform
