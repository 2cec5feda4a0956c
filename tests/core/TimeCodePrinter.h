#pragma once

#include <ostream>

#include "FrameUnt.h"

namespace tempirel::core {

// Lets GoogleTest print a time code as (hours, minutes, seconds, frames).
inline void PrintTo(const TTimeCode& tc, std::ostream* os)
{
    *os << '(' << tc.Hours << ", " << tc.Minutes << ", " << tc.Seconds << ", " << tc.Frames << ')';
}

} // namespace tempirel::core
