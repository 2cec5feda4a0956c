// Real time and rate conversion on integers: a frame lasts k/(1000 x rate)
// seconds, k = 1001 for NTSC timing, else 1000.

#include <charconv>
#include <limits>

#include "Errors.h"
#include "RealTime.h"

namespace tempirel::core {

namespace {

// A frame count times two rates and an NTSC factor needs about 73 bits.
__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint64_t ntscFactor(FrameRate rate) noexcept { return rate.ntsc ? 1001 : 1000; }

// Taken on the unsigned value, so that -2147483648 has a magnitude.
constexpr std::uint64_t magnitude(std::int64_t value) noexcept
{
    return value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// numerator / denominator rounded to the nearest, a half up; both magnitudes,
// the denominator above zero and below 2^126.
UInt128 roundedQuotient(UInt128 numerator, UInt128 denominator) noexcept
{
    return (2 * numerator + denominator) / (2 * denominator);
}

void checkRate(FrameRate rate)
{
    if (rate.rate == 0)
        throw base::EDivByZero();
}

} // namespace

std::int64_t realTimeMilliseconds(std::int32_t frames, FrameRate rate)
{
    checkRate(rate);
    // frames x k / rate milliseconds; at most 2^31 x 1001, far inside 64 bits.
    const bool negative = (frames < 0) != (rate.rate < 0);
    const auto quotient =
        static_cast<std::int64_t>(roundedQuotient(UInt128{magnitude(frames)} * ntscFactor(rate), magnitude(rate.rate)));
    return negative ? -quotient : quotient;
}

std::string realTimeText(std::int64_t milliseconds)
{
    const std::uint64_t total = magnitude(milliseconds);
    const std::uint64_t fields[] = {total / 3600000, total / 60000 % 60, total / 1000 % 60};
    // "-", hours of up to fifteen digits, ":MM:SS.mmm".
    char buffer[1 + 15 + 10];
    char* out = buffer;
    char* const end = buffer + sizeof buffer;
    if (milliseconds < 0)
        *out++ = '-';
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            *out++ = ':';
        if (fields[i] < 10)
            *out++ = '0';
        out = std::to_chars(out, end, fields[i]).ptr;
    }
    const std::uint64_t thousandths = total % 1000;
    *out++ = '.';
    *out++ = static_cast<char>('0' + thousandths / 100);
    *out++ = static_cast<char>('0' + thousandths / 10 % 10);
    *out++ = static_cast<char>('0' + thousandths % 10);
    return std::string(buffer, out);
}

std::int32_t convertFrames(std::int32_t frames, FrameRate from, FrameRate to)
{
    checkRate(from);
    checkRate(to);
    // frames x from.k x to.rate / (from.rate x to.k): up to about 2^73 above
    // the line, 2^41 below it.
    const bool negative = ((frames < 0) != (from.rate < 0)) != (to.rate < 0);
    const UInt128 numerator = UInt128{magnitude(frames)} * ntscFactor(from) * magnitude(to.rate);
    const UInt128 denominator = UInt128{magnitude(from.rate)} * ntscFactor(to);
    const UInt128 quotient = roundedQuotient(numerator, denominator);
    // The magnitude of -2147483648 is one more than the largest count.
    const UInt128 largest = UInt128{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    if (quotient > largest)
        throw base::EIntOverflow();
    const auto value = static_cast<std::uint32_t>(quotient);
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

} // namespace tempirel::core
