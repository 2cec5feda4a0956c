#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "DigitPairs.h"

namespace tempirel::core {

// The strict conversion of a text to a signed 32-bit integer: leading
// blanks (character 32 only), then an optional sign followed by decimal
// digits, or a hexadecimal prefix ("$", "x", "X", "0x", "0X") followed by at
// most eight significant hexadecimal digits read as two's complement.
// Nothing may follow the number. Gives false, and leaves `value` alone,
// when the text is refused.
bool tryTextToInteger(std::string_view text, std::int32_t& value) noexcept;

// As tryTextToInteger, but a refused text raises EConvertError with the
// message "'<text>' is not a valid integer value", quoting the whole text.
// Inline for the usual frame rate, two plain digits, the head of every
// calculate run; any other text is read out of line.
inline std::int32_t TextToInteger(std::string_view text);

// TextToInteger for a text of any form.
std::int32_t textToIntegerOfAnyForm(std::string_view text);

// The decimal text of an integer: a minus sign when negative, then the
// digits without leading zeros. Held in a buffer of its own, for callers
// that pass it on without keeping it. Inline, as writeDigitsBefore.
class DecimalText {
public:
    [[gnu::always_inline]] explicit DecimalText(std::int32_t value) noexcept
    {
        char* begin = writeDigitsBefore(buffer_ + sizeof buffer_, magnitudeOf(value));
        if (value < 0)
            *--begin = '-';
        begin_ = static_cast<unsigned char>(begin - buffer_);
    }
    std::string_view view() const noexcept { return {buffer_ + begin_, sizeof buffer_ - begin_}; }

private:
    char buffer_[11]; // "-2147483648"; the text ends at the end of the buffer
    unsigned char begin_;
};

inline std::int32_t TextToInteger(std::string_view text)
{
    if (text.size() == 2) {
        const std::uint32_t tens = decimalDigitValue(text[0]), units = decimalDigitValue(text[1]);
        if (tens <= 9 && units <= 9)
            return static_cast<std::int32_t>(tens * 10 + units);
    }
    return textToIntegerOfAnyForm(text);
}

} // namespace tempirel::core
