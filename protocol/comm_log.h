// The communication log "kv2093.log": the raw replies to the parameter reads of the latest read.
#pragma once

#include <string_view>

namespace quivo::protocol {

/// The log's name, relative to the process's current directory.
inline constexpr const char* kCommLogName = "kv2093.log";

/// Empties the log, creating it when missing. Best effort: a log that cannot be written is left as it is.
void ResetCommLog();

/// Appends one reply, byte for byte, behind what the log holds. Best effort, as ResetCommLog.
void AppendCommLog(std::string_view reply);

}  // namespace quivo::protocol
