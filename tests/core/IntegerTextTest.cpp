#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "IntegerText.h"
#include "Errors.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

struct Accepted {
    std::string text;
    std::int32_t value;
};

void PrintTo(const Accepted& row, std::ostream* os) { *os << "'" << row.text << "'"; }

class TextToIntegerAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToIntegerAccepts, GivesTheValue)
{
    EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value) << "text: '" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(Forms, TextToIntegerAccepts,
                         testing::Values(Accepted{"0", 0}, Accepted{"30", 30}, Accepted{"-0", 0},
                                         Accepted{"+7", 7}, Accepted{"2147483647", 2147483647},
                                         Accepted{"-2147483648", INT32_MIN},
                                         Accepted{"000000000000012", 12}, Accepted{" 5", 5},
                                         Accepted{"   -3", -3}, Accepted{"$A", 10},
                                         Accepted{"$FFFFFFFF", -1}, Accepted{"$7FFFFFFF", 2147483647},
                                         Accepted{"$80000000", INT32_MIN}, Accepted{"0x1F", 31},
                                         Accepted{"0X1f", 31}, Accepted{"x1F", 31}, Accepted{"X0", 0},
                                         Accepted{"$000000000001", 1}, Accepted{" $F", 15},
                                         Accepted{"00", 0}));

class TextToIntegerRefuses : public testing::TestWithParam<std::string> {};

TEST_P(TextToIntegerRefuses, RaisesConvertErrorQuotingTheWholeText)
{
    const std::string& text = GetParam();
    try {
        TextToInteger(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TextToIntegerRefuses,
                         testing::Values("", " ", "   ", "-", "+", "$", "x", "0x", "-$5", "+0x5",
                                         "- 5", "5 ", "\t5", "2147483648", "-2147483649",
                                         "99999999999", "$100000000", "0x1G", "1.0", "1,0",
                                         "1e3", "ab", "12a", std::string("1\0" "2", 3),
                                         "\xC3\xA9", "00x1F"));

TEST(DecimalText, WritesSignAndDigitsWithoutLeadingZeros)
{
    EXPECT_EQ(DecimalText(0).view(), "0");
    EXPECT_EQ(DecimalText(7).view(), "7");
    EXPECT_EQ(DecimalText(-45).view(), "-45");
    EXPECT_EQ(DecimalText(2147483647).view(), "2147483647");
    EXPECT_EQ(DecimalText(INT32_MIN).view(), "-2147483648");
}

} // namespace
