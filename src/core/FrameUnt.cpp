// A time code and its frame count, both ways.

#include "FrameUnt.h"
#include "IntegerArithmetic.h"

namespace tempirel::core {

// Products and sums wrap at 32 bits instead of raising; exactFrameCount is the one that raises.
// Fields are not range-checked: 90 seconds at rate 30 simply add 2700 frames.
std::int32_t TimeCodeToFrames(const TTimeCode& timeCode, std::int32_t rate) noexcept
{
    const std::int32_t hours = wrapMul(wrapMul(wrapMul(timeCode.Hours, 60), 60), rate);
    const std::int32_t minutes = wrapMul(wrapMul(timeCode.Minutes, 60), rate);
    const std::int32_t seconds = wrapMul(timeCode.Seconds, rate);
    return wrapAdd(wrapAdd(wrapAdd(hours, minutes), seconds), timeCode.Frames);
}

std::int64_t exactFrameCount(const TTimeCode& timeCode, std::int32_t rate)
{
    // The seconds fit 64 bits for any fields: at most about 2^43.
    const std::int64_t seconds =
        (std::int64_t{timeCode.Hours} * 60 + timeCode.Minutes) * 60 + std::int64_t{timeCode.Seconds};
    std::int64_t count = 0;
    // The seconds fit, but times a rate near 2^31 they could pass 2^63, so both the product and
    // the added frames are checked.
    if (__builtin_mul_overflow(seconds, std::int64_t{rate}, &count) ||
        __builtin_add_overflow(count, std::int64_t{timeCode.Frames}, &count))
        throw base::EIntOverflow();
    return count;
}

// Each field comes from the whole count: 3661 at rate 30 gives frame 1, second 122 rem 60 = 2,
// minute 3661 / 1800 = 2, hour 0. Rates above 596523 wrap the hour's divisor.
void FramesToTimeCode(std::int32_t count, std::int32_t rate, TTimeCode& timeCode)
{
    const std::int32_t ratePerMinute = wrapMul(rate, 60);
    const std::int32_t ratePerHour = wrapMul(ratePerMinute, 60);
    timeCode.Frames = intRem(count, rate);
    timeCode.Seconds = intRem(intDiv(count, rate), 60);
    timeCode.Minutes = intRem(intDiv(count, ratePerMinute), 60);
    timeCode.Hours = intDiv(count, ratePerHour);
}

// The rate must not be 0, as it divides directly. Hours are not reduced to a day: they reach
// 1193046 at rate 1.
TTimeCode exactTimeCode(std::uint32_t frames, std::int32_t rate) noexcept
{
    // The seconds are below 2^32, so the hours fit a field at any rate.
    const std::uint64_t perSecond = static_cast<std::uint32_t>(rate);
    const std::uint64_t seconds = frames / perSecond;
    return {static_cast<std::int32_t>(seconds / 3600), static_cast<std::int32_t>(seconds / 60 % 60),
            static_cast<std::int32_t>(seconds % 60), static_cast<std::int32_t>(frames % perSecond)};
}

} // namespace tempirel::core
