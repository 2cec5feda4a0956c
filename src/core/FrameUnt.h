#pragma once

// The time code unit: the record and its frame count (FrameUnt.cpp), and the
// window's reading and writing of its text (TimeCodeText.cpp). The text's
// layouts are in TimeCodeLayout.h; every other form of the text is read by
// TimeCodeReader.h and all are written by TimeCodeWriter.h.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "MessageDialog.h"
#include "TimeCodeLayout.h"

namespace tempirel::core {

// One time code. The fields have no invariant: values above their usual
// range and negative values are kept as they stand.
struct TTimeCode {
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;
    std::int32_t Frames = 0;

    friend bool operator==(const TTimeCode&, const TTimeCode&) = default;
};

// Hours x 3600 x rate + Minutes x 60 x rate + Seconds x rate + Frames, each
// step wrapping modulo 2^32. Never fails.
std::int32_t TimeCodeToFrames(const TTimeCode& timeCode, std::int32_t rate) noexcept;

// The same count without the wrap, for a time code read from outside the
// window's two-digit fields, whose hours may take any value: exact wherever
// it fits 64 bits, where TimeCodeToFrames gives it too when it fits 32 bits.
// Raises EIntOverflow further out. A caller that keeps 32 bits narrows it
// once (narrowToInt32): a second check here would only repeat that one.
std::int64_t exactFrameCount(const TTimeCode& timeCode, std::int32_t rate);

// Splits a frame count into the fields of `timeCode`, Frames first, then
// Seconds, Minutes and Hours, each stored as soon as it is known. Hours are
// not reduced. Raises EDivByZero when a divisor (rate, rate x 60 or
// rate x 3600, wrapped) is zero and EIntOverflow for -2147483648 at rate -1;
// the fields stored before the failing step keep their new values.
void FramesToTimeCode(std::int32_t count, std::int32_t rate, TTimeCode& timeCode);

// The fields of a count of `frames` at `rate` frames a second, 1 or more,
// exact at every such rate: each field in its usual range but the hours,
// which are not reduced. Where rate x 3600 fits 32 bits, FramesToTimeCode
// gives the same fields for the same count, and their negatives for its
// negative; past that, where its divisors wrap, this one still counts.
TTimeCode exactTimeCode(std::uint32_t frames, std::int32_t rate) noexcept;

// Reads the UTF-8 time code text "HH:MM'SS\"FF" by character position: the
// pieces at 1-2, 4-5, 7-8 and 10-11 go through StrToIntOrZero in the order
// Hours, Minutes, Seconds, Frames, each field stored as soon as it is read.
// The separators and anything after the eleventh character are not looked
// at. A text shorter than eleven characters gives shorter (or empty) pieces.
void TextToTimeCode(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog);

// The pieces that TextToTimeCode reads, hours first: the characters at each
// piece's positions, whatever bytes each character takes. A text that ends
// early gives short or empty pieces.
std::array<std::string_view, TimeCodeFieldCount> fieldPieces(std::string_view text);

// TextToTimeCode's reading of pieces, wherever they were found: each
// through StrToIntOrZero, hours first, each field stored as soon as read.
void piecesToTimeCode(std::span<const std::string_view, TimeCodeFieldCount> pieces, TTimeCode& timeCode,
                      base::MessageDialog& dialog);

// A negative duration: no field above zero and at least one below.
constexpr bool isNegativeDuration(const TTimeCode& timeCode) noexcept
{
    const bool anyNegative = timeCode.Hours < 0 || timeCode.Minutes < 0 || timeCode.Seconds < 0 || timeCode.Frames < 0;
    const bool anyPositive = timeCode.Hours > 0 || timeCode.Minutes > 0 || timeCode.Seconds > 0 || timeCode.Frames > 0;
    return anyNegative && !anyPositive;
}

// The text of a time code, written as "HH:MM'SS\"FF", each field as the
// decimal text of its tens followed by that of its units. A negative
// duration is written as "-" and the text of its magnitude (-00:00'01"15),
// the way time code tools show negative durations. Held in a buffer of its
// own: it allocates nothing, and callers pass it on or copy it. Written by
// writeTimeCode in the window's layout.
class TimeCodeText {
public:
    explicit TimeCodeText(const TTimeCode& timeCode) noexcept;
    // The same in another of the writer's layouts.
    TimeCodeText(const TTimeCode& timeCode, const TimeCodeLayout& layout) noexcept;
    std::string_view view() const noexcept { return {buffer_, length_}; }

private:
    char buffer_[1 + 4 * 20 + 3]; // TimeCodeTextCapacity
    unsigned char length_;
};

inline TimeCodeText TimeCodeToText(const TTimeCode& timeCode) noexcept { return TimeCodeText(timeCode); }

// The tolerant conversion of one piece of a time code text: an empty text or
// a single blank gives 0; a text that TextToInteger refuses is reported with
// the message dialog and gives 0. An error raised by the dialog itself goes
// to the caller.
std::int32_t StrToIntOrZero(std::string_view text, base::MessageDialog& dialog);

// The message StrToIntOrZero shows for a piece that is not a number: the
// piece quoted between these two parts, in Portuguese (the window has it
// translated).
inline constexpr std::string_view NotANumberBefore = "A seqüência \"";
inline constexpr std::string_view NotANumberAfter = "\" não é um valor inteiro válido. O valor considerado foi zero.";

std::string notANumberMessage(std::string_view piece);

// The piece that such a message quotes; nothing for any other text.
std::optional<std::string_view> notANumberPiece(std::string_view message) noexcept;

} // namespace tempirel::core
