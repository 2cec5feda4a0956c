#include "IntegerText.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

#include "Errors.h"
#include "IntegerArithmetic.h"

namespace tempirel::core {

namespace {

// One or more digits of `base` up to the end of the text, as long as their
// value fits 32 bits; leading zeros are free. std::from_chars reads the
// digits only: its rules for a sign and for "0x" are not the runtime's, so
// tryTextToInteger reads those itself.
bool readDigits(std::string_view digits, int base, std::uint32_t& value) noexcept
{
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return error == std::errc() && stop == end;
}

// The length of the hexadecimal prefix ("$", "x", "X", "0x" or "0X") that
// `text` starts with; 0 when it has none.
std::size_t hexadecimalPrefixLength(std::string_view text) noexcept
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    return 0;
}

} // namespace

bool tryTextToInteger(std::string_view text, std::int32_t& value) noexcept
{
    while (text.starts_with(' ')) // a blank only, not a tab
        text.remove_prefix(1);
    std::uint32_t digits = 0;
    if (const std::size_t prefix = hexadecimalPrefixLength(text); prefix > 0) {
        if (!readDigits(text.substr(prefix), 16, digits))
            return false;
        value = static_cast<std::int32_t>(digits); // the 32-bit pattern: $FFFFFFFF is -1
        return true;
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (!readDigits(text, 10, digits) || digits > (negative ? 2147483648u : 2147483647u))
        return false;
    value = signedValue(negative, digits); // 2147483648 with the sign: -2147483648
    return true;
}

std::int32_t TextToInteger(std::string_view text)
{
    if (std::int32_t value; tryTextToInteger(text, value))
        return value;
    throw base::EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

char* writeDigits(char* out, std::uint64_t value, int minDigits) noexcept
{
    char digits[20];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (auto zeros = minDigits - (end - digits); zeros > 0; --zeros)
        *out++ = '0';
    for (const char* digit = digits; digit != end; ++digit)
        *out++ = *digit;
    return out;
}

DecimalText::DecimalText(std::int32_t value) noexcept
{
    char* out = buffer_;
    if (value < 0)
        *out++ = '-';
    length_ = static_cast<unsigned char>(writeDigits(out, magnitude(value), 1) - buffer_);
}

} // namespace tempirel::core
