// What the command-line tests share: the dialog's start values as a settings file, file
// helpers, and a folder of each test's own (runs in one folder share their temporary files,
// and a second run there fails instead of waiting).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quivo::test {

inline constexpr const char* kStartLines[] = {"ASI,45", "BSI,25", "CSI,14",   "DSI,25",   "ESI,10",   "AJT,10",
                                              "BJT,10", "CJT,10", "ART,7680", "BRT,7680", "CRT,7680", "BZT,7680",
                                              "APR,1",  "BPR,0",  "CPR,0",    "DPR,1",    "BZC,1"};

/// The start values as a complete settings file, with one key's value replaced when given.
inline std::string StartFile(const std::string& key = {}, const std::string& value = {})
{
    std::string text;
    for (const std::string line : kStartLines)
        text += (!key.empty() && line.starts_with(key + ",") ? key + "," + value : line) + "\r\n";
    return text;
}

inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

/// `text` with every `from` in it replaced by `to`: a port's name in a message, for example.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

inline std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// An empty folder named for the running test, under the current directory.
inline std::filesystem::path FreshTestFolder()
{
    const std::filesystem::path folder =
        std::filesystem::current_path() /
        (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".run");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace quivo::test
