#pragma once

// An integer and its text, both ways, as the platform's runtime converts
// them.

#include <cstdint>
#include <string_view>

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
std::int32_t TextToInteger(std::string_view text);

// The decimal digits of `value`, at least `minDigits` of them (zeros
// first, which std::to_chars has no way to be asked for); returns the end.
// A 64-bit value takes at most 20 digits.
char* writeDigits(char* out, std::uint64_t value, int minDigits) noexcept;

// The decimal text of an integer: a minus sign when negative, then the
// digits without leading zeros. Held in a buffer of its own, for callers
// that pass it on without keeping it.
class DecimalText {
public:
    explicit DecimalText(std::int32_t value) noexcept;
    std::string_view view() const noexcept { return {buffer_, length_}; }

private:
    char buffer_[11]; // "-2147483648"
    unsigned char length_;
};

} // namespace tempirel::core
