// Real time and rate conversion on integers: a frame lasts k/(1000 x rate)
// seconds, k = 1001 for NTSC timing, else 1000.

#include "Errors.h"
#include "IntegerArithmetic.h"
#include "RealTime.h"
#include "TimeCodeWriter.h"

namespace tempirel::core {

namespace {

// A frame count times two rates and an NTSC factor needs about 73 bits.
__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint64_t ntscFactor(FrameRate rate) noexcept { return rate.ntsc ? 1001 : 1000; }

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
    // "-", hours of up to twenty digits, ":MM:SS.mmm".
    char buffer[1 + 20 + 10];
    char* out = buffer;
    if (milliseconds < 0)
        *out++ = '-';
    out = writeTwoDigitsOrMore(out, total / 3600000);
    *out++ = ':';
    out = writeTwoDigitsOrMore(out, total / 60000 % 60);
    *out++ = ':';
    out = writeTwoDigitsOrMore(out, total / 1000 % 60);
    *out++ = '.';
    out = writeDigits(out, total % 1000, 3);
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
    // The denominator is at least 1000 and the numerator at most 2^62 x 1001:
    // the quotient is below 2^63.
    const auto quotient = static_cast<std::int64_t>(roundedQuotient(numerator, denominator));
    return narrowToInt32(negative ? -quotient : quotient);
}

} // namespace tempirel::core
