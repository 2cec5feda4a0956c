#include "IntegerText.h"

#include "DigitPairs.h"
#include "Errors.h"

namespace tempirel::core {

namespace {

constexpr bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One or more hexadecimal digits up to the end; the value is taken as the
// 32-bit pattern, so $FFFFFFFF reads as -1.
bool readHex(std::string_view digits, std::int32_t& value)
{
    if (digits.empty())
        return false;
    std::uint32_t pattern = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || pattern > 0x0FFFFFFFu)
            return false;
        pattern = pattern * 16u + static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(pattern);
    return true;
}

// One or more decimal digits up to the end, with the magnitude limit of the
// sign: 2147483647, or 2147483648 after "-".
bool readDecimal(std::string_view digits, bool negative, std::int32_t& value)
{
    if (digits.empty())
        return false;
    std::uint32_t magnitude = 0;
    for (const char c : digits) {
        if (!isDecimalDigit(c) || magnitude > 214748364u)
            return false;
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(c - '0');
    }
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    if (magnitude > limit)
        return false;
    // Negate on the unsigned value: 2147483648 becomes -2147483648 without
    // a signed overflow.
    value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
    return true;
}

} // namespace

bool tryTextToInteger(std::string_view text, std::int32_t& value) noexcept
{
    // One pass: the blanks, the sign or prefix, then the digits, so that
    // the usual text of plain digits costs no more than its digits.
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    const std::string_view rest = text.substr(pos);
    if (rest.empty())
        return false;

    switch (rest[0]) {
    case '-':
    case '+':
        return readDecimal(rest.substr(1), rest[0] == '-', value);
    case '$':
    case 'x':
    case 'X':
        return readHex(rest.substr(1), value);
    case '0':
        if (rest.size() >= 2 && (rest[1] == 'x' || rest[1] == 'X'))
            return readHex(rest.substr(2), value);
        break;
    default:
        break;
    }
    return readDecimal(rest, false, value);
}

std::int32_t TextToInteger(std::string_view text)
{
    std::int32_t value;
    if (tryTextToInteger(text, value))
        return value;
    std::string message;
    message.reserve(text.size() + 30);
    message.append("'").append(text).append("' is not a valid integer value");
    throw base::EConvertError(std::move(message));
}

DecimalText::DecimalText(std::int32_t value) noexcept
{
    char* p = writeDigitsBefore(buffer_ + sizeof buffer_, magnitudeOf(value));
    if (value < 0)
        *--p = '-';
    begin_ = static_cast<unsigned char>(p - buffer_);
}

} // namespace tempirel::core
