// Any text either converts or raises EConvertError quoting itself, and the
// conversion agrees with a plain reference written from the rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "IntegerText.h"
#include "Errors.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

// Checks TextToInteger against a slow, plain parser that works in 64 bits and gives nothing for a
// text that must be refused. The fuzz entry runs the parser first and then demands the same value
// or, where there is none, the exact error. A converted value must also survive being written by
// DecimalText and read again.
std::optional<std::int64_t> reference(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    text.remove_prefix(i);
    if (text.empty())
        return std::nullopt;
    bool hex = false, negative = false;
    // A sign and a hexadecimal prefix exclude each other: in "-$F" the '$' is left over and fails
    // as a digit.
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    } else if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    // A lone "-", "$" or "0x" has no digits and is refused.
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
        // Tested after each digit, so value stays far from 64-bit overflow however long the text,
        // while leading zeros remain harmless.
        if (value > 0xFFFFFFFFll)
            return std::nullopt;
    }
    // Hexadecimal covers all 32 bits and wraps to negative: FFFFFFFF gives -1 and 80000000 gives
    // -2147483648.
    if (hex)
        return value >= 0x80000000ll ? value - 0x100000000ll : value;
    // Negated before the range test, so "-2147483648" passes while "2147483648" does not.
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = reference(text);
    try {
        const std::int32_t value = TextToInteger(text);
        FUZZ_CHECK(expected && *expected == value);
        FUZZ_CHECK(TextToInteger(DecimalText(value).view()) == value);
    } catch (const EConvertError& error) {
        FUZZ_CHECK(!expected);
        // The message quotes the whole text, including any leading spaces that the parser skipped.
        FUZZ_CHECK(error.message() == "'" + text + "' is not a valid integer value");
    }
    return 0;
}
