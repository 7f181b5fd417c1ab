// Reading the value out of a parameter reply.
#include "protocol/parameter_reply.h"

#include <gtest/gtest.h>

namespace quivo::protocol {
namespace {

TEST(ParseParameterReply, Replies)
{
    struct Case {
        const char* name;
        std::string_view reply;
        bool good;
        std::int32_t value;
    };
    // The value is hex read up to nine digits: 1E is 30, and FFFFFFFF clamps to 2147483647 instead
    // of turning negative. A ninth digit ends the number with no h needed, so 00000002A is 0x2A =
    // 42. A tenth digit is left unread and fails the reply.
    const Case cases[] = {
        {"digits, h, further bytes, prompt", "1Eh\r\n>", true, 30},
        {"lower-case digits", "ffh>", true, 255},
        {"no digits at all", "h>", true, 0},
        {"largest 32-bit signed value", "7FFFFFFFh>", true, 2147483647},
        {"eight F digits are clamped", "FFFFFFFFh>", true, 2147483647},
        {"ninth digit ends the number without an h", "00000002A>", true, 42},
        {"a tenth digit is not read", "0000000011h>", true, 1},
        {"echo of the command", "ASI R\r1Eh>", false, 0},
        {"no h before the prompt", "12>", false, 0},
        {"space before the h", "12 h>", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A misfit reply gives nullopt, never a zero value.
        EXPECT_EQ(ParseParameterReply(c.reply), c.good ? std::optional(c.value) : std::nullopt);
    }
}

}  // namespace
}  // namespace quivo::protocol
