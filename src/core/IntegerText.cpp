#include "IntegerText.h"

#include <limits>

#include "DigitPairs.h"
#include "Errors.h"

namespace tempirel::core {

namespace {

// What a reading gives: the value, or Refused, outside the 32-bit range.
// Handed back in one register, where an optional goes through memory.
using Read = std::int64_t;
constexpr Read Refused = std::numeric_limits<std::int64_t>::min();

constexpr int hexDigitValue(char c)
{
    if (const std::uint32_t digit = decimalDigitValue(c); digit <= 9)
        return static_cast<int>(digit);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One or more hexadecimal digits up to the end; the value is taken as the
// 32-bit pattern, so $FFFFFFFF reads as -1.
Read readHex(std::string_view digits) noexcept
{
    if (digits.empty())
        return Refused;
    std::uint32_t pattern = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || pattern > 0x0FFFFFFFu)
            return Refused;
        pattern = pattern * 16u + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(pattern);
}

// One or more decimal digits up to the end, with the magnitude limit of the
// sign: 2147483647, or 2147483648 after "-".
Read readDecimal(std::string_view digits, bool negative) noexcept
{
    if (digits.empty())
        return Refused;
    std::uint32_t magnitude = 0;
    for (const char c : digits) {
        const std::uint32_t digit = decimalDigitValue(c);
        if (digit > 9 || magnitude > 214748364u)
            return Refused;
        magnitude = magnitude * 10u + digit;
    }
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    if (magnitude > limit)
        return Refused;
    // Negate on the unsigned value: 2147483648 becomes -2147483648 without
    // a signed overflow.
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

// Both conversions share this one pass, the value handed back in a register:
// the blanks, the sign or prefix, then the digits, so that the usual text of
// plain digits costs no more than its digits.
Read readInteger(std::string_view text) noexcept
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    const std::string_view rest = text.substr(pos);
    if (rest.empty())
        return Refused;

    switch (rest[0]) {
    case '-':
    case '+':
        return readDecimal(rest.substr(1), rest[0] == '-');
    case '$':
    case 'x':
    case 'X':
        return readHex(rest.substr(1));
    case '0':
        if (rest.size() >= 2 && (rest[1] == 'x' || rest[1] == 'X'))
            return readHex(rest.substr(2));
        break;
    default:
        break;
    }
    return readDecimal(rest, false);
}

// Kept out of line, so that the conversion itself needs no stack frame.
[[noreturn, gnu::cold, gnu::noinline]] void throwNotAnInteger(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 30);
    message.append("'").append(text).append("' is not a valid integer value");
    throw base::EConvertError(std::move(message));
}

} // namespace

bool tryTextToInteger(std::string_view text, std::int32_t& value) noexcept
{
    const Read read = readInteger(text);
    if (read == Refused)
        return false;
    value = static_cast<std::int32_t>(read);
    return true;
}

std::int32_t textToIntegerOfAnyForm(std::string_view text)
{
    const Read read = readInteger(text);
    if (read == Refused)
        throwNotAnInteger(text);
    return static_cast<std::int32_t>(read);
}

} // namespace tempirel::core
