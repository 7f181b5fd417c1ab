// The environment on Windows: values come from the wide environment as UTF-8, where the
// narrow one would hold them in the ANSI code page.
#include "platform/process/program_environment.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace quivo::platform {
namespace {

TEST(EnvironmentValue, WideValuesComeAsUtf8)
{
    struct Case {
        const char* name;
        const wchar_t* value;  // null: not set
        std::optional<std::string> expected;
    };
    const std::wstring longValue(300, L'設');
    std::string longExpected;
    for (int i = 0; i < 300; ++i)
        longExpected += "設";
    const Case cases[] = {
        {"japanese", L"ポート9", "ポート9"},
        {"ascii", L"COM3", "COM3"},
        {"longer than the first buffer", longValue.c_str(), longExpected},
        {"empty", L"", ""},
        {"not set", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(::SetEnvironmentVariableW(L"QUIVO_TEST_VALUE", c.value) || c.value == nullptr) << c.name;
        EXPECT_EQ(EnvironmentValue("QUIVO_TEST_VALUE"), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace quivo::platform
