// The words quivo-cli's texts use for things each system names its own way: a serial port,
// and the ways a user stops a running program. One file per system gives them.
#pragma once

namespace quivo::cli {

/// What a usage line puts where a serial port is named: "PATH", a device file, on POSIX;
/// "COM3" on Windows, whose users know ports by their COM names.
const char* PortPlaceholder();

/// How a message asks for a port on the command line: "-p PATH"; "-p COM番号 (例 -p COM3)".
const char* PortOptionWords();

/// The help's line of the exit statuses of a stopped command (128 + the stop reason of
/// platform/process/stop_events.h), named as the user causes them, with its line end.
const char* StoppedStatusesLine();

/// What could not be prepared when the stop requests cannot be caught.
const char* StopSetupFailure();

}  // namespace quivo::cli
