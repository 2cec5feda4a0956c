#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tempirel::core {

// "00" to "99" back to back: the two digits of n start at DigitPairs + 2 * n.
inline constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324"
                                     "25262728293031323334353637383940414243444546474849"
                                     "50515253545556575859606162636465666768697071727374"
                                     "75767778798081828384858687888990919293949596979899";

inline constexpr const char* digitPair(std::uint32_t n) { return DigitPairs + 2 * n; }

// How many decimal digits n has (1 for 0).
constexpr std::size_t decimalLength(std::uint32_t n) noexcept
{
    std::size_t length = 1;
    for (; n >= 100; n /= 100)
        length += 2;
    return length + (n >= 10);
}

// Writes the decimal digits of n, two at a time, so that they end just
// before `end`; gives where they start.
inline char* writeDigitsBefore(char* end, std::uint32_t n) noexcept
{
    while (n >= 100) {
        end -= 2;
        std::memcpy(end, digitPair(n % 100u), 2);
        n /= 100u;
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, digitPair(n), 2);
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// Writes the decimal digits of n from `out` on; gives where they end.
inline char* writeDigits(char* out, std::uint32_t n) noexcept
{
    char* const end = out + decimalLength(n);
    writeDigitsBefore(end, n);
    return end;
}

// The magnitude of a 32-bit value, taken on the unsigned value so that
// -2147483648 needs no special case.
constexpr std::uint32_t magnitudeOf(std::int32_t value) noexcept
{
    return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
}

} // namespace tempirel::core
