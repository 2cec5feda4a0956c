// A time code and its frame count, both ways.

#include "FrameUnt.h"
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
    const std::int32_t ratePerMinute = wrapMul(rate, 60);
    const std::int32_t ratePerHour = wrapMul(ratePerMinute, 60);
    timeCode.Frames = intRem(count, rate);
    timeCode.Seconds = intRem(intDiv(count, rate), 60);
    timeCode.Minutes = intRem(intDiv(count, ratePerMinute), 60);
    timeCode.Hours = intDiv(count, ratePerHour);
}

} // namespace tempirel::core
