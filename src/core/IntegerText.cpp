#include "IntegerText.h"

#include <cstring>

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
std::optional<std::int32_t> parseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

// One or more decimal digits up to the end, with the magnitude limit of the
// sign: 2147483647, or 2147483648 after "-".
std::optional<std::int32_t> parseDecimal(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (!isDecimalDigit(c) || value > 214748364u)
            return std::nullopt;
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    if (value > limit)
        return std::nullopt;
    // Negate on the unsigned value: 2147483648 becomes -2147483648 without
    // a signed overflow.
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

} // namespace

std::optional<std::int32_t> tryTextToInteger(std::string_view text) noexcept
{
    // The usual text, one to nine plain digits, cannot overflow.
    if (!text.empty() && text.size() <= 9) {
        std::int32_t value = 0;
        std::size_t i = 0;
        for (; i < text.size() && isDecimalDigit(text[i]); ++i)
            value = value * 10 + (text[i] - '0');
        if (i == text.size())
            return value;
    }

    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    const std::string_view rest = text.substr(pos);
    if (rest.empty())
        return std::nullopt;

    const char first = rest[0];
    if (first == '-' || first == '+')
        return parseDecimal(rest.substr(1), first == '-');
    if (first == '$' || first == 'x' || first == 'X')
        return parseHex(rest.substr(1));
    if (first == '0' && rest.size() >= 2 && (rest[1] == 'x' || rest[1] == 'X'))
        return parseHex(rest.substr(2));
    return parseDecimal(rest, false);
}

std::int32_t TextToInteger(std::string_view text)
{
    if (const auto value = tryTextToInteger(text))
        return *value;
    std::string message;
    message.reserve(text.size() + 30);
    message.append("'").append(text).append("' is not a valid integer value");
    throw base::EConvertError(std::move(message));
}

DecimalText::DecimalText(std::int32_t value) noexcept
{
    // Written from the end, two digits at a time; the magnitude is taken on
    // the unsigned value, so -2147483648 needs no special case.
    std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    char* p = buffer_ + sizeof buffer_;
    while (magnitude >= 100) {
        const std::uint32_t pair = magnitude % 100u;
        magnitude /= 100u;
        p -= 2;
        std::memcpy(p, digitPair(pair), 2);
    }
    if (magnitude >= 10) {
        p -= 2;
        std::memcpy(p, digitPair(magnitude), 2);
    } else {
        *--p = static_cast<char>('0' + magnitude);
    }
    if (value < 0)
        *--p = '-';
    begin_ = static_cast<unsigned char>(p - buffer_);
}

} // namespace tempirel::core
