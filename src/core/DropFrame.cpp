// Drop-frame labels and frame counts, both ways, and their text.

#include <charconv>
#include <limits>

#include "DropFrame.h"
#include "Errors.h"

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

char* writeTwoDigitsOrMore(char* out, char* end, std::uint64_t value) noexcept
{
    if (value < 10)
        *out++ = '0';
    return std::to_chars(out, end, value).ptr;
}

} // namespace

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

std::string dropFrameText(std::int32_t count, std::int32_t rate)
{
    // The magnitude on the unsigned value, so that -2147483648 has one.
    const std::uint32_t magnitude =
        count < 0 ? 0u - static_cast<std::uint32_t>(count) : static_cast<std::uint32_t>(count);
    const TTimeCode label = FramesToDropFrame(magnitude, rate);
    // "-", hours of up to ten digits, three fields of up to three.
    char buffer[1 + 10 + 3 * 4];
    char* out = buffer;
    char* const end = buffer + sizeof buffer;
    if (count < 0)
        *out++ = '-';
    out = writeTwoDigitsOrMore(out, end, static_cast<std::uint64_t>(label.Hours));
    *out++ = ':';
    out = writeTwoDigitsOrMore(out, end, static_cast<std::uint64_t>(label.Minutes));
    *out++ = ':';
    out = writeTwoDigitsOrMore(out, end, static_cast<std::uint64_t>(label.Seconds));
    *out++ = ';';
    out = writeTwoDigitsOrMore(out, end, static_cast<std::uint64_t>(label.Frames));
    return std::string(buffer, out);
}

} // namespace tempirel::core
