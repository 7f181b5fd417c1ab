// The name a save dialog proposes: what the file holds, the open job's site and the day, in
// characters that a file name holds on every system.
#pragma once

#include <string>
#include <string_view>

namespace quivo::operations {

/// `text` with each character a file name cannot hold on Windows (\ / : * ? " < > | and the
/// control characters) made "_", and the spaces at its ends taken away.
std::string FileNamePart(std::string_view text);

/// "<what>_<site>_<YYYYMMDD>.<extension>": "設定_中央ビル_20261217.csv"; without a site (or one of
/// spaces only) "<what>_<YYYYMMDD>.<extension>". The site is made FileNamePart; the day is the
/// date of `localTime`, a time as the work record writes it ("2026-12-17T14:03:12+09:00").
std::string ProposedFileName(std::string_view what, std::string_view site, std::string_view localTime,
                             std::string_view extension);

/// ProposedFileName for today and `site`, or without one the site of the open job (none when no
/// job is open).
std::string ProposedFileNameNow(std::string_view what, std::string_view extension, std::string_view site = {});

}  // namespace quivo::operations
