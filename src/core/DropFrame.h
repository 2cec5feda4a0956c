#pragma once

// Drop-frame time code labels at 30, 60 and 120 labels a second, the ones
// that NTSC timing (29.97, 59.94, 119.88 frames a second) is labelled with:
// the labels count as at the nominal rate, but the first rate/15 labels of
// each minute not a multiple of ten are skipped, so that the labels keep
// up with the wall clock.

#include <cstdint>
#include <string>

#include "FrameUnt.h"
#include "TimeCodeLayout.h"

namespace tempirel::core {

constexpr bool isDropFrameRate(std::int32_t rate) noexcept { return rate == 30 || rate == 60 || rate == 120; }

// How many labels each minute not a multiple of ten skips: 2 at 30, 4 at 60,
// 8 at 120.
constexpr std::int32_t droppedLabelsPerMinute(std::int32_t rate) noexcept { return rate / 15; }

// Why a label is not a drop-frame label, the first reason found in this
// order.
enum class DropFrameFault { None, NegativeField, MinutesOutOfRange, SecondsOutOfRange, FramesOutOfRange, SkippedLabel };

// Hours may take any value of 0 or more; `rate` is a drop-frame rate.
DropFrameFault dropFrameFault(const TTimeCode& label, std::int32_t rate) noexcept;

// The exact frame count of a drop-frame label, frame 0 at 00:00:00;00: in
// 64 bits, hours of any 32-bit value at 120 labels a second fit. The label
// must have no fault and `rate` must be a drop-frame rate.
std::int64_t dropFrameCount(const TTimeCode& label, std::int32_t rate) noexcept;

// The same count in 32 bits; raises EIntOverflow when it does not fit.
std::int32_t DropFrameToFrames(const TTimeCode& label, std::int32_t rate);

// The label of a frame count; hours go on past 24. `rate` must be a
// drop-frame rate.
TTimeCode FramesToDropFrame(std::uint32_t frames, std::int32_t rate) noexcept;

// The label of a signed frame count in fields: a negative count's are the
// label of its magnitude, each field negated, as a negative duration's are.
TTimeCode dropFrameFields(std::int32_t count, std::int32_t rate) noexcept;

// The label of a frame count in `layout` ("HH:MM:SS;FF" unless told),
// hours in at least two digits; a negative count as "-" and the label of its
// magnitude.
std::string dropFrameText(std::int32_t count, std::int32_t rate, const TimeCodeLayout& layout = DropFrameLayout);

} // namespace tempirel::core
