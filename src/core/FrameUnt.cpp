#include "FrameUnt.h"

#include <limits>

#include "IntegerArithmetic.h"

namespace tempirel::core {

std::int32_t TimeCodeToFrames(const TTimeCode& timeCode, std::int32_t rate) noexcept
{
    const std::int32_t hours = wrapMul(wrapMul(wrapMul(timeCode.Hours, 60), 60), rate);
    const std::int32_t minutes = wrapMul(wrapMul(timeCode.Minutes, 60), rate);
    const std::int32_t seconds = wrapMul(timeCode.Seconds, rate);
    return wrapAdd(wrapAdd(wrapAdd(hours, minutes), seconds), timeCode.Frames);
}

void FramesToTimeCode(std::int32_t count, std::int32_t rate, TTimeCode& timeCode)
{
    // While rate x 3600 does not wrap, dividing the seconds by 60 and 3600
    // gives the same truncated quotients as dividing the count by rate x 60
    // and rate x 3600: one hardware division instead of three.
    constexpr std::int32_t maxExactRate = 596523;
    if (rate != 0 && rate >= -maxExactRate && rate <= maxExactRate &&
        !(rate == -1 && count == std::numeric_limits<std::int32_t>::min())) {
        const std::int32_t seconds = count / rate;
        timeCode.Frames = count % rate;
        timeCode.Seconds = seconds % 60;
        timeCode.Minutes = seconds / 60 % 60;
        timeCode.Hours = seconds / 3600;
        return;
    }
    // Step by step, each divisor wrapped as the rate gives it.
    const std::int32_t ratePerMinute = wrapMul(rate, 60);
    const std::int32_t ratePerHour = wrapMul(ratePerMinute, 60);
    timeCode.Frames = intRem(count, rate);
    timeCode.Seconds = intRem(intDiv(count, rate), 60);
    timeCode.Minutes = intRem(intDiv(count, ratePerMinute), 60);
    timeCode.Hours = intDiv(count, ratePerHour);
}

} // namespace tempirel::core
