#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tempirel::core {

// Decimal digits two at a time: written from a table of pairs, read eight
// bytes at a time.

// The value of a decimal digit; above 9 for any other character.
constexpr std::uint32_t decimalDigitValue(char c) noexcept
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
}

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

// n as a fixed-point number with 32 fraction bits whose whole part is n's
// first pair of digits: n x 2^32 / 10^(digits - 2). Each later pair is then
// the whole part of the fraction times 100. The scale is rounded up: the
// product then exceeds the exact value by less than one unit of the last
// digit (the figures after each), and every digit comes out right; rounded
// down, a digit could come out one too small. Checked against std::to_chars
// for every 32-bit n when chosen; the tests sample every length.
inline constexpr std::uint64_t fixedOfFourDigits(std::uint32_t n) noexcept
{
    return n * std::uint64_t{42949673}; // 2^32 / 10^2 rounded up; over by at most 400, of 4.3 x 10^7
}

inline constexpr std::uint64_t fixedOfSixDigits(std::uint32_t n) noexcept
{
    return n * std::uint64_t{429497}; // 2^32 / 10^4 rounded up; over by at most 270400, of 429497
}

// Eight digits need a finer scale: 2^52 / 10^6 rounded up, 20 bits shifted
// out again, plus one for what the shift cut; over by at most 61, of 4295.
inline constexpr std::uint64_t fixedOfEightDigits(std::uint32_t n) noexcept
{
    return (n * std::uint64_t{4503599628} >> 20) + 1;
}

// Writes the whole part of `fixed` as a pair of digits, then each further
// pair as the whole part of the fraction times 100: one multiplication a
// pair, where dividing by 100 would take two.
template <int Pairs>
inline void writeFixedPairs(char* out, std::uint64_t fixed) noexcept
{
    std::memcpy(out, digitPair(static_cast<std::uint32_t>(fixed >> 32)), 2);
    if constexpr (Pairs > 1)
        writeFixedPairs<Pairs - 1>(out + 2, (fixed & 0xFFFFFFFFu) * 100u);
}

// Writes the one or two digits of n below 100 so that they end just before
// `end`; gives where they start.
inline char* writeSmallBefore(char* end, std::uint32_t n) noexcept
{
    if (n < 10) {
        *--end = static_cast<char>('0' + n);
        return end;
    }
    end -= 2;
    std::memcpy(end, digitPair(n), 2);
    return end;
}

// The pairs of `fixed` ending just before `end`, the first without its
// leading zero; gives where they start. Nothing before that is written.
template <int Pairs>
inline char* writeFixedPairsBefore(char* end, std::uint64_t fixed) noexcept
{
    char* const rest = end - 2 * (Pairs - 1);
    writeFixedPairs<Pairs - 1>(rest, (fixed & 0xFFFFFFFFu) * 100u);
    return writeSmallBefore(rest, static_cast<std::uint32_t>(fixed >> 32));
}

// Writes the decimal digits of n so that they end just before `end`; gives
// where they start. Nothing before that is written. Always inline: a
// calculate run writes three counts, and a call each cost more than the
// larger code.
[[gnu::always_inline]] inline char* writeDigitsBefore(char* end, std::uint32_t n) noexcept
{
    if (n < 100)
        return writeSmallBefore(end, n);
    if (n < 10000)
        return writeFixedPairsBefore<2>(end, fixedOfFourDigits(n));
    if (n < 1000000)
        return writeFixedPairsBefore<3>(end, fixedOfSixDigits(n));
    if (n < 100000000)
        return writeFixedPairsBefore<4>(end, fixedOfEightDigits(n));
    // Nine or ten digits: the last eight, leading zeros kept, then the rest.
    writeFixedPairs<4>(end - 8, fixedOfEightDigits(n % 100000000u));
    return writeSmallBefore(end - 8, n / 100000000u);
}

// Writes the decimal digits of n from `out` on; gives where they end.
inline char* writeDigits(char* out, std::uint32_t n) noexcept
{
    char* const end = out + decimalLength(n);
    writeDigitsBefore(end, n);
    return end;
}

// Eight bytes of text with the first in the lowest bits, whatever the
// machine's byte order.
inline std::uint64_t eightBytes(const char* p) noexcept
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    return bytes;
}

inline constexpr std::uint64_t EachByte = 0x0101010101010101u;
// "DD?DD?DD": the bytes where a digit must stand.
inline constexpr std::uint64_t DigitBytes = 0xFFFF00FFFF00FFFFu;

// Eight bytes "DD?DD?DD": a digit where D stands and any single-byte
// character where "?" stands. Nonzero when they are not: one test for any
// number of such words OR'ed together.
inline std::uint64_t notThreePairs(std::uint64_t bytes) noexcept
{
    // With every byte below 0x80, no addition below carries into the next
    // byte: a digit becomes 0 to 9, and only a value of 10 or more reaches
    // 0x80 when 0x76 is added.
    const std::uint64_t values = bytes ^ (EachByte * '0');
    const std::uint64_t tenOrMore = (values + EachByte * (0x80 - 10)) & DigitBytes;
    return (bytes | tenOrMore) & (EachByte * 0x80);
}

// The values (0 to 99) of the three pairs of such eight bytes, in bytes 0,
// 3 and 6: each digit times ten plus the digit after it, all in one go; at
// most 99, so no byte carries.
inline std::uint64_t threePairs(std::uint64_t bytes) noexcept
{
    const std::uint64_t digits = (bytes ^ (EachByte * '0')) & DigitBytes;
    return digits * 10 + (digits >> 8);
}

// The magnitude of a 32-bit value, taken on the unsigned value so that
// -2147483648 needs no special case.
constexpr std::uint32_t magnitudeOf(std::int32_t value) noexcept
{
    return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
}

} // namespace tempirel::core
