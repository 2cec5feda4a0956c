// A frame count split into a time code.

#include "FrameUnt.h"
#include "IntegerArithmetic.h"

namespace tempirel::core {

void FramesToTimeCode(std::int32_t count, std::int32_t rate, TTimeCode& timeCode)
{
    // A nonzero rate can still wrap to a zero divisor: 1073741824 x 60 is 15 x 2^32, so the
    // Minutes step raises EDivByZero.
    const std::int32_t ratePerMinute = wrapMul(rate, 60);
    const std::int32_t ratePerHour = wrapMul(ratePerMinute, 60);
    timeCode.Frames = intRem(count, rate);
    // At rate 30, count 1835 is 61 whole seconds, stored as 1.
    timeCode.Seconds = intRem(intDiv(count, rate), 60);
    timeCode.Minutes = intRem(intDiv(count, ratePerMinute), 60);
    timeCode.Hours = intDiv(count, ratePerHour);
}

} // namespace tempirel::core
