// Drop-frame labels and frame counts, both ways, and their text.

#include "DropFrame.h"
#include "IntegerArithmetic.h"
#include "TimeCodeWriter.h"

namespace tempirel::core {

namespace {

// Each ten minutes hold one minute of the full count and nine that skip.
struct DropFrameSpans {
    std::int64_t dropped;   // labels skipped at each minute that skips
    std::int64_t perMinute; // frames in a minute that skips
    std::int64_t perTenMinutes;
};

constexpr DropFrameSpans spansAt(std::int32_t rate) noexcept
{
    const std::int64_t dropped = droppedLabelsPerMinute(rate);
    return {dropped, std::int64_t{60} * rate - dropped, std::int64_t{600} * rate - 9 * dropped};
}

} // namespace

DropFrameFault dropFrameFault(const TTimeCode& label, std::int32_t rate) noexcept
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

std::int64_t dropFrameCount(const TTimeCode& label, std::int32_t rate) noexcept
{
    const std::int64_t minutes = std::int64_t{label.Hours} * 60 + label.Minutes;
    const std::int64_t nominal = (minutes * 60 + label.Seconds) * rate + label.Frames;
    return nominal - droppedLabelsPerMinute(rate) * (minutes - minutes / 10);
}

std::int32_t DropFrameToFrames(const TTimeCode& label, std::int32_t rate)
{
    return narrowToInt32(dropFrameCount(label, rate));
}

TTimeCode FramesToDropFrame(std::uint32_t frames, std::int32_t rate) noexcept
{
    const DropFrameSpans spans = spansAt(rate);
    const std::int64_t tens = frames / spans.perTenMinutes;
    const std::int64_t intoTen = frames % spans.perTenMinutes;
    // The first minute of ten skips nothing: its frames run to 60 x rate,
    // and each full minute after it adds one skip. Counting the minutes
    // from the first skipped label keeps the last frame of a minute in it.
    const std::int64_t skipsInTen = intoTen < spans.dropped ? 0 : (intoTen - spans.dropped) / spans.perMinute;
    const std::int64_t nominal = frames + spans.dropped * (9 * tens + skipsInTen);
    const std::int64_t perSecond = rate;
    return {static_cast<std::int32_t>(nominal / (perSecond * 3600)),
            static_cast<std::int32_t>(nominal / (perSecond * 60) % 60),
            static_cast<std::int32_t>(nominal / perSecond % 60), static_cast<std::int32_t>(nominal % perSecond)};
}

TTimeCode dropFrameFields(std::int32_t count, std::int32_t rate) noexcept
{
    TTimeCode label = FramesToDropFrame(magnitude(count), rate);
    if (count < 0)
        label = {-label.Hours, -label.Minutes, -label.Seconds, -label.Frames};
    return label;
}

std::string dropFrameText(std::int32_t count, std::int32_t rate, const TimeCodeLayout& layout)
{
    return timeCodeString(FramesToDropFrame(magnitude(count), rate), count < 0, layout);
}

} // namespace tempirel::core
