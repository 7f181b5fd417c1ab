// The exit statuses of quivo-cli, the same for every command.
#pragma once

namespace quivo::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitDifferent = 1;      // diff, the check after a write, a dry run
inline constexpr int kExitRefused = 2;        // the command line, a file, the rules, or a job start or end refused
inline constexpr int kExitPort = 3;           // the port could not be opened or chosen
inline constexpr int kExitPcMode = 4;         // the unit refused PC mode or did not enter it
inline constexpr int kExitCommunication = 5;  // the unit may still be in PC mode
inline constexpr int kExitLocalFile = 6;      // a file or standard output could not be written, or the work record
                                              // or the open job's file read or written
inline constexpr int kExitUnshowable = 7;     // read, export: the unit holds values the dialog cannot show
inline constexpr int kExitStoppedBase = 128;  // plus the signal's number

}  // namespace quivo::cli
