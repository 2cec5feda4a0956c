/*
 * Pins down the strict conversion from text to a 32-bit integer and the writing of such an integer
 * as decimal text. Two parameterised suites feed TextToInteger the forms it must accept, with
 * their values, and the forms it must refuse, with the exact error message. DecimalText is then
 * compared with the standard library's output, and its text is read back through TextToInteger to
 * close the circle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "IntegerText.h"
#include "Errors.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

struct Accepted {
    std::string text;
    std::int32_t value;
};

// GoogleTest finds this through the namespace of Accepted, so the two must stay together. The
// quotes make leading spaces visible in the output.
void PrintTo(const Accepted& row, std::ostream* os) { *os << "'" << row.text << "'"; }

class TextToIntegerAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToIntegerAccepts, GivesTheValue)
{
    EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value) << "text: '" << GetParam().text << "'";
}

// Leading spaces, a sign before decimal digits and any number of leading zeros are allowed.
// Hexadecimal follows $, x or 0x and fills the 32 bits as a pattern, so $FFFFFFFF is -1 although
// the decimal 2147483648 is refused.
INSTANTIATE_TEST_SUITE_P(Forms, TextToIntegerAccepts,
                         testing::Values(Accepted{"0", 0}, Accepted{"30", 30}, Accepted{"-0", 0}, Accepted{"+7", 7},
                                         Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", INT32_MIN},
                                         Accepted{"000000000000012", 12}, Accepted{" 5", 5}, Accepted{"   -3", -3},
                                         Accepted{"$A", 10}, Accepted{"$FFFFFFFF", -1},
                                         Accepted{"$7FFFFFFF", 2147483647}, Accepted{"$80000000", INT32_MIN},
                                         Accepted{"0x1F", 31}, Accepted{"0X1f", 31}, Accepted{"x1F", 31},
                                         Accepted{"X0", 0}, Accepted{"$000000000001", 1}, Accepted{" $F", 15},
                                         Accepted{"00", 0}, Accepted{"09", 9}, Accepted{"90", 90}, Accepted{"99", 99},
                                         Accepted{"-9", -9}, Accepted{"$0", 0}));

class TextToIntegerRefuses : public testing::TestWithParam<std::string> {};

TEST_P(TextToIntegerRefuses, RaisesConvertErrorQuotingTheWholeText)
{
    const std::string& text = GetParam();
    try {
        // If this returns, FAIL ends the test; an exception of another type escapes the handler
        // and GoogleTest reports it as a failure.
        TextToInteger(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid integer value");
    }
}

// Some literals are split so that an escape does not swallow the digit after it: "\xB0" "1" is two
// characters. The text with the embedded NUL needs its length of 3, or it would end at "1".
INSTANTIATE_TEST_SUITE_P(Forms, TextToIntegerRefuses,
                         testing::Values("", " ", "   ", "-", "+", "$", "x", "0x", "-$5", "+0x5", "- 5", "5 ", "\t5",
                                         "2147483648", "-2147483649", "99999999999", "$100000000", "0x1G", "1.0", "1,0",
                                         "1e3", "ab", "12a",
                                         std::string("1\0"
                                                     "2",
                                                     3),
                                         "\xC3\xA9", "00x1F",
                                         // two characters, the usual frame rate's length: each
                                         // neighbour of the digits in either place
                                         "/0", ":0", "0/", "0:", "1a", "a1", "1 ",
                                         "\xB0"
                                         "1",
                                         "1\xB9"));

std::string standardText(std::int32_t value)
{
    // The longest text, "-2147483648", has 11 characters. to_chars writes no terminator, so the
    // string is built up to the returned end pointer.
    char text[16];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Each length of digits is written its own way: both ends of every length,
// either sign, against the standard library's text.
TEST(DecimalText, WritesSignAndDigitsWithoutLeadingZeros)
{
    std::vector<std::int32_t> values{0, 7, -45, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    // The power is 64 bits wide so that the step past 1000000000 ends the loop instead of
    // overflowing. The power 100 adds 99, 100, 101 and their negatives.
    for (std::int64_t power = 10; power <= 1000000000; power *= 10)
        for (const std::int64_t value : {power - 1, power, power + 1})
            values.insert(values.end(), {static_cast<std::int32_t>(value), static_cast<std::int32_t>(-value)});
    for (const std::int32_t value : values)
        EXPECT_EQ(DecimalText(value).view(), standardText(value));
}

// Every length and sign, sampled: the text is the standard library's, and
// the strict conversion reads it back as the same value.
TEST(DecimalText, ReadsBackThroughTextToInteger)
{
    std::mt19937 random(16122026);
    for (std::int64_t low = 1; low <= 1000000000; low *= 10) {
        // Each pass draws values of one digit count. The first starts at 0 rather than 1, and the
        // last is cut at INT32_MAX because 9999999999 would not fit.
        std::uniform_int_distribution<std::int64_t> any(low == 1 ? 0 : low,
                                                        std::min<std::int64_t>(low * 10 - 1, INT32_MAX));
        for (int i = 0; i < 20000; ++i) {
            const auto value = static_cast<std::int32_t>(any(random) * (i % 2 ? -1 : 1));
            const DecimalText text(value);
            ASSERT_EQ(text.view(), standardText(value));
            ASSERT_EQ(TextToInteger(text.view()), value);
        }
    }
}

} // namespace
