#pragma once

// The classes of character that every reader of a time code's text shares:
// the command line's lines and operands, the window's field and its pieces.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tempirel::core {

// An ASCII decimal digit; no other script's digits are a time code's.
constexpr bool isDecimalDigit(char32_t c) noexcept { return c >= U'0' && c <= U'9'; }

// The value of an ASCII decimal digit, and above 9 for any other byte: one
// test tells a digit and gives its value.
constexpr unsigned decimalDigitValue(char c) noexcept { return static_cast<unsigned char>(c) - unsigned{'0'}; }

// The value of a piece of two decimal digits, the usual one.
constexpr int twoDigitsValue(std::string_view digits) noexcept { return (digits[0] - '0') * 10 + (digits[1] - '0'); }

// A blank, a tab, or a line or page break (\t \n \v \f \r), as the C
// locale's isspace has them.
// Told by one comparison for a byte above the space, as most of a text's
// are.
constexpr bool isBlank(char c) noexcept
{
    constexpr std::uint64_t Blanks = std::uint64_t{1} << ' ' | std::uint64_t{0x1f} << '\t';
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' && (Blanks >> byte & 1) != 0;
}

// `text` without the blanks at its start and its end.
constexpr std::string_view withoutBlanks(std::string_view text) noexcept
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && isBlank(*begin))
        ++begin;
    while (end != begin && isBlank(end[-1]))
        --end;
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

} // namespace tempirel::core
