// Shift_JIS place names made UTF-8, by the system's converter on each system.
#include <gtest/gtest.h>

#include "platform/system_text/shift_jis_text.h"

namespace quivo::test {
namespace {

// One conversion: the Shift_JIS bytes, the UTF-8 text expected back, and a name that the
// instantiation's last argument turns into the test's name, so each name must be unique and valid
// as a test name.
struct ShiftJisCase {
    const char* name;
    std::string_view shiftJis;
    std::string_view utf8;
};

class ShiftJisText : public ::testing::TestWithParam<ShiftJisCase> {};

TEST_P(ShiftJisText, BecomesUtf8)
{
    EXPECT_EQ(platform::Utf8FromShiftJis(GetParam().shiftJis), GetParam().utf8);
}

// In "LeadByteBeforeNoTrailByte" the literal is split after the hex escape because a hex escape
// runs on over hex digits, and "\x9B2" would be one escape; in it and "LeadByteCutShort" the lone
// lead byte becomes one three-byte sequence while the bytes after it survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftJisText,
    ::testing::Values(ShiftJisCase{"Ascii", "EA0 ,35.2", "EA0 ,35.2"},
                      ShiftJisCase{"Kanji", "\x95\xC4\x8E\x71\x8E\x73", "米子市"},
                      ShiftJisCase{"FullWidthParentheses", "\x81\x69\x8B\x8C\x81\x6A", "（旧）"},
                      ShiftJisCase{"HalfWidthKatakana", "\xB6\xC5", "ｶﾅ"},
                      ShiftJisCase{"WindowsCircledDigit", "\x87\x40", "①"},
                      ShiftJisCase{"LeadByteBeforeNoTrailByte", "\x9B" "2J", "\xEF\xBF\xBD" "2J"},
                      ShiftJisCase{"LeadByteCutShort", "AB\x95", "AB\xEF\xBF\xBD"},
                      ShiftJisCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivo::test
