// A scratch folder for each settings file test, and its files read and written byte for
// byte. Names are UTF-8, as the settings code takes them on every system.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "settings/text_file.h"

namespace quivo::settings {

/// The path of UTF-8 text. A narrow std::string would be read in the ANSI code page on Windows.
inline std::filesystem::path PathOfUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

/// A path as the UTF-8 text the settings code takes.
inline std::string Utf8OfPath(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

class TextFileTest : public ::testing::Test {
protected:
    // In the test's own working folder of the build tree, so that test programs of two build
    // trees running at once never share a folder.
    void SetUp() override
    {
        dir_ = std::filesystem::current_path() /
               ("text-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string Path(std::string_view name) const { return Utf8OfPath(dir_ / PathOfUtf8(name)); }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(PathOfUtf8(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(PathOfUtf8(path), std::ios::binary) << bytes;
    }

    static std::vector<std::string> Lines(const std::string& path)
    {
        TextFileReader reader;
        EXPECT_TRUE(reader.Open(path)) << path;
        std::vector<std::string> lines;
        std::string line;
        while (reader.ReadLine(line) == ReadStatus::Line)
            lines.push_back(line);
        return lines;
    }

    /// The names in the folder, as the system lists them (the wide listing on Windows).
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            names.push_back(Utf8OfPath(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir_;
};

}  // namespace quivo::settings
