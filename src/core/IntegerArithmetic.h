#pragma once

#include <cstdint>
#include <limits>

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

} // namespace tempirel::core
