/*
 * Checks that a text counts as a number only as a whole, blanks around it aside, and that anything
 * else gives no value.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(Numbers, OnlyAWholeNumberIsTaken) {
    EXPECT_EQ(TryStrToInt(" -042 "), -42);
    EXPECT_EQ(TryStrToFloat(" 2.5 "), 2.5);
    for (const char* text : {"", "-", "12x", "1 2", "1,000", "1.5", "0x10", "2147483648"})
        EXPECT_EQ(TryStrToInt(text), std::nullopt) << text;
    // The result must be wider than 32 bits, though the typed text may not exceed them.
    EXPECT_EQ(*TryStrToPosition("-2147483648") - 1, -2'147'483'649) << "room to count beyond what was typed";
    EXPECT_EQ(TryStrToPosition("2147483648"), std::nullopt);
    for (const char* text : {"", "1,500", "inf", "nan", "1e999"})
        EXPECT_EQ(TryStrToFloat(text), std::nullopt) << text;
}

} // namespace
} // namespace korvitan
