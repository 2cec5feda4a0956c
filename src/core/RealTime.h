#pragma once

// How long frames last on the wall clock, and a frame count taken from one
// rate to another at the same real time. Exact integer arithmetic.

#include <cstdint>
#include <string>

namespace tempirel::core {

// Labels a second. An NTSC frame lasts 1001/(1000 x rate) s (29.97 frames a
// second at 30), any other 1/rate s.
struct FrameRate {
    std::int32_t rate = 30;
    bool ntsc = false;
};

// The real time of `frames` frames in milliseconds, rounded to the nearest,
// a half away from zero; negative counts and rates keep their signs. Raises
// EDivByZero at rate 0.
std::int64_t realTimeMilliseconds(std::int32_t frames, FrameRate rate);

// "HH:MM:SS.mmm", hours in at least two digits, "-" before a negative time.
std::string realTimeText(std::int64_t milliseconds);

// The frame count at `to` that lasts as long as `frames` at `from`, rounded
// to the nearest frame, a half away from zero. Raises EDivByZero when either
// rate is 0 and EIntOverflow when the count does not fit in 32 bits.
std::int32_t convertFrames(std::int32_t frames, FrameRate from, FrameRate to);

} // namespace tempirel::core
