#pragma once

// Drop-frame time code labels at 30, 60 and 120 labels a second, the ones
// that NTSC timing (29.97, 59.94, 119.88 frames a second) is labelled with:
// the labels count as at the nominal rate, but the first rate/15 labels of
// each minute not a multiple of ten are skipped, so that the labels keep
// up with the wall clock. The label's reading is inline: --sum reads one
// for every line of its input.

#include <cstdint>
#include <limits>
#include <string>

#include "Errors.h"
#include "FrameUnt.h"

namespace tempirel::core {

constexpr bool isDropFrameRate(std::int32_t rate) noexcept { return rate == 30 || rate == 60 || rate == 120; }

// How many labels each minute not a multiple of ten skips: 2 at 30, 4 at 60,
// 8 at 120.
constexpr std::int32_t droppedLabelsPerMinute(std::int32_t rate) noexcept { return rate / 15; }

// Why a label is not a drop-frame label, the first reason found in this
// order.
enum class DropFrameFault { None, NegativeField, MinutesOutOfRange, SecondsOutOfRange, FramesOutOfRange, SkippedLabel };

// Hours may take any value of 0 or more; `rate` is a drop-frame rate.
inline DropFrameFault dropFrameFault(const TTimeCode& label, std::int32_t rate) noexcept
{
    if (label.Hours < 0 || label.Minutes < 0 || label.Seconds < 0 || label.Frames < 0)
        return DropFrameFault::NegativeField;
    if (label.Minutes > 59)
        return DropFrameFault::MinutesOutOfRange;
    if (label.Seconds > 59)
        return DropFrameFault::SecondsOutOfRange;
    if (label.Frames >= rate)
        return DropFrameFault::FramesOutOfRange;
    if (label.Minutes % 10 != 0 && label.Seconds == 0 && label.Frames < droppedLabelsPerMinute(rate))
        return DropFrameFault::SkippedLabel;
    return DropFrameFault::None;
}

// The frame count of a drop-frame label, frame 0 at 00:00:00;00. Raises
// EIntOverflow when the count does not fit in 32 bits. The label must have
// no fault and `rate` must be a drop-frame rate.
inline std::int32_t DropFrameToFrames(const TTimeCode& label, std::int32_t rate)
{
    // In 64 bits: hours of any 32-bit value at 120 labels a second fit.
    const std::int64_t minutes = std::int64_t{label.Hours} * 60 + label.Minutes;
    const std::int64_t nominal = (minutes * 60 + label.Seconds) * rate + label.Frames;
    const std::int64_t count = nominal - droppedLabelsPerMinute(rate) * (minutes - minutes / 10);
    if (count > std::numeric_limits<std::int32_t>::max() || count < std::numeric_limits<std::int32_t>::min())
        throw base::EIntOverflow();
    return static_cast<std::int32_t>(count);
}

// The label of a frame count; hours go on past 24. `rate` must be a
// drop-frame rate.
TTimeCode FramesToDropFrame(std::uint32_t frames, std::int32_t rate) noexcept;

// The label of a frame count as "HH:MM:SS;FF", hours in at least two digits;
// a negative count as "-" and the label of its magnitude.
std::string dropFrameText(std::int32_t count, std::int32_t rate);

} // namespace tempirel::core
