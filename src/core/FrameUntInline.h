#pragma once

// The usual cases of the time code unit, inline: eight digits in their
// places read, a frame count split at a rate that cannot wrap, fields of two
// digits written. Included at the end of FrameUnt.h.

#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "DigitPairs.h"
#include "FrameUnt.h"
#include "IntegerArithmetic.h"
#include "MessageDialog.h"

namespace tempirel::core {

namespace detail {

inline constexpr std::size_t TimeCodeLength = 11;
inline constexpr char TimeCodeSeparators[] = {':', '\'', '"'};

// Any rate, each divisor wrapped as the rate gives it.
void framesToTimeCodeStepByStep(std::int32_t count, std::int32_t rate, TTimeCode& timeCode);

// Any text, piece by piece, each piece through StrToIntOrZero.
void readTimeCodePieceByPiece(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog);

// Any fields, some outside 0 to 99; gives where the text ends.
char* writeAnyTimeCodeFields(char* out, const TTimeCode& timeCode) noexcept;

// The usual text, eight digits in their places and single-byte separators
// (so that byte and character positions agree), read without a message:
// bytes 0 to 7 give the hours, minutes and seconds, bytes 3 to 10 the
// frames.
inline bool readPlainTimeCode(std::string_view text, TTimeCode& timeCode) noexcept
{
    if (text.size() < TimeCodeLength)
        return false;
    const std::uint64_t frontBytes = eightBytes(text.data()), backBytes = eightBytes(text.data() + 3);
    if (notThreePairs(frontBytes) | notThreePairs(backBytes))
        return false;
    const std::uint64_t front = threePairs(frontBytes), back = threePairs(backBytes);
    timeCode.Hours = static_cast<std::int32_t>(front & 0xFF);
    timeCode.Minutes = static_cast<std::int32_t>(front >> 24 & 0xFF);
    timeCode.Seconds = static_cast<std::int32_t>(front >> 48 & 0xFF);
    timeCode.Frames = static_cast<std::int32_t>(back >> 48 & 0xFF);
    return true;
}

inline bool fitsTwoDigits(const TTimeCode& timeCode) noexcept
{
    const auto twoDigits = [](std::int32_t field) { return static_cast<std::uint32_t>(field) <= 99u; };
    return twoDigits(timeCode.Hours) && twoDigits(timeCode.Minutes) && twoDigits(timeCode.Seconds) &&
           twoDigits(timeCode.Frames);
}

// Every field from 0 to 99: two digits each.
inline char* writeTwoDigitFields(char* out, const TTimeCode& timeCode) noexcept
{
    std::memcpy(out, digitPair(static_cast<std::uint32_t>(timeCode.Hours)), 2);
    out[2] = TimeCodeSeparators[0];
    std::memcpy(out + 3, digitPair(static_cast<std::uint32_t>(timeCode.Minutes)), 2);
    out[5] = TimeCodeSeparators[1];
    std::memcpy(out + 6, digitPair(static_cast<std::uint32_t>(timeCode.Seconds)), 2);
    out[8] = TimeCodeSeparators[2];
    std::memcpy(out + 9, digitPair(static_cast<std::uint32_t>(timeCode.Frames)), 2);
    return out + TimeCodeLength;
}

} // namespace detail

inline std::int32_t TimeCodeToFrames(const TTimeCode& timeCode, std::int32_t rate) noexcept
{
    const std::int32_t hours = wrapMul(wrapMul(wrapMul(timeCode.Hours, 60), 60), rate);
    const std::int32_t minutes = wrapMul(wrapMul(timeCode.Minutes, 60), rate);
    const std::int32_t seconds = wrapMul(timeCode.Seconds, rate);
    return wrapAdd(wrapAdd(wrapAdd(hours, minutes), seconds), timeCode.Frames);
}

inline void FramesToTimeCode(std::int32_t count, std::int32_t rate, TTimeCode& timeCode)
{
    // While rate x 3600 does not wrap, dividing the seconds by 60 and 3600
    // gives the same truncated quotients as dividing the count by rate x 60
    // and rate x 3600: one hardware division instead of three.
    constexpr std::int32_t maxExactRate = 596523;
    if (rate != 0 && rate >= -maxExactRate && rate <= maxExactRate &&
        !(rate == -1 && count == std::numeric_limits<std::int32_t>::min())) {
        // Truncating by 60 twice gives the same as truncating by 3600 once.
        const std::int32_t seconds = count / rate;
        const std::int32_t minutes = seconds / 60;
        timeCode.Frames = count % rate;
        timeCode.Seconds = seconds % 60;
        timeCode.Minutes = minutes % 60;
        timeCode.Hours = minutes / 60;
        return;
    }
    detail::framesToTimeCodeStepByStep(count, rate, timeCode);
}

inline void TextToTimeCode(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog)
{
    if (!detail::readPlainTimeCode(text, timeCode))
        detail::readTimeCodePieceByPiece(text, timeCode, dialog);
}

inline TimeCodeText::TimeCodeText(const TTimeCode& timeCode) noexcept
{
    const char* const end = detail::fitsTwoDigits(timeCode) ? detail::writeTwoDigitFields(buffer_, timeCode)
                                                            : detail::writeAnyTimeCodeFields(buffer_, timeCode);
    length_ = static_cast<unsigned char>(end - buffer_);
}

} // namespace tempirel::core
