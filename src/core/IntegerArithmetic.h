#pragma once

#include <cstdint>
#include <concepts>
#include <limits>
#include <type_traits>

#include "Errors.h"

namespace tempirel::core {

// Integer division as the runtime does it: the quotient truncates toward
// zero and the remainder takes the sign of the dividend. A zero divisor and
// the one quotient that does not fit (-2147483648 / -1) raise instead of
// reaching the processor, where both would be undefined behaviour.

inline void checkDivision(std::int32_t dividend, std::int32_t divisor)
{
    if (divisor == 0)
        throw base::EDivByZero();
    if (divisor == -1 && dividend == std::numeric_limits<std::int32_t>::min())
        throw base::EIntOverflow();
}

inline std::int32_t intDiv(std::int32_t dividend, std::int32_t divisor)
{
    checkDivision(dividend, divisor);
    return dividend / divisor;
}

inline std::int32_t intRem(std::int32_t dividend, std::int32_t divisor)
{
    checkDivision(dividend, divisor);
    return dividend % divisor;
}

// Product that keeps the low 32 bits, computed on unsigned values so that
// the wrap is defined.
inline std::int32_t wrapMul(std::int32_t a, std::int32_t b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The magnitude of a signed value, taken on its unsigned type so that the
// lowest value (-2147483648 in 32 bits) has one.
template <std::signed_integral Signed>
constexpr std::make_unsigned_t<Signed> magnitude(Signed value) noexcept
{
    using Unsigned = std::make_unsigned_t<Signed>;
    return value < 0 ? Unsigned{0} - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
}

// The 32-bit value of a sign and a magnitude, negated on the unsigned value:
// a magnitude of 2147483648 with the sign is -2147483648, without a signed
// overflow.
constexpr std::int32_t signedValue(bool negative, std::uint32_t magnitude) noexcept
{
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

// Whether a 64-bit value fits a signed 32-bit one.
constexpr bool fitsInt32(std::int64_t value) noexcept
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// A 64-bit result that must fit 32 bits; raises EIntOverflow when it does
// not, rather than wrap to a plainly wrong count.
inline std::int32_t narrowToInt32(std::int64_t exact)
{
    if (!fitsInt32(exact))
        throw base::EIntOverflow();
    return static_cast<std::int32_t>(exact);
}

} // namespace tempirel::core
