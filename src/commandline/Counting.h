#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "DropFrame.h"
#include "FrameUnt.h"
#include "RealTime.h"

namespace tempirel::commandline {

// How time codes count frames on the command line: the window's labels at
// an integer rate, or drop-frame labels, and how long a frame lasts.
struct Counting {
    std::int32_t rate = 30;
    bool dropFrame = false;
    bool ntsc = false; // 1001/1000 as long; drop-frame material always is

    core::FrameRate frameRate() const { return {rate, ntsc || dropFrame}; }
};

// Whether a time code is a label of this counting. The window's labels take
// any fields.
inline bool isLabel(const core::TTimeCode& label, const Counting& counting) noexcept
{
    return !counting.dropFrame || core::dropFrameFault(label, counting.rate) == core::DropFrameFault::None;
}

// Why a time code is not a label of this counting; nothing when it is.
std::optional<std::string> labelFault(const core::TTimeCode& label, const Counting& counting);

// The frame count of a label.
inline std::int32_t labelFrames(const core::TTimeCode& label, const Counting& counting)
{
    return counting.dropFrame ? core::DropFrameToFrames(label, counting.rate)
                              : core::TimeCodeToFrames(label, counting.rate);
}

// The label of a frame count: HH:MM'SS"FF as the window writes it, or
// HH:MM:SS;FF for drop-frame.
std::string labelText(std::int32_t frames, const Counting& counting);

// The time code a command-line argument stands for, as the window's field
// would hold it: a pasted form (01:02:03:04, 01;02;03;04, 01.02.03.04,
// 01020304, the field's own text) becomes HH:MM'SS"FF; any other text of
// eleven characters is kept, to be read by position as the window reads its
// field.
std::optional<std::string> fieldText(std::string_view text);

} // namespace tempirel::commandline
