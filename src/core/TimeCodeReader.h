#pragma once

// The one reader of a time code's text in every form it is written or
// pasted in. (The window's TextToTimeCode keeps its own reading of its
// field's eleven characters, piece by piece.)

#include <array>
#include <optional>
#include <string_view>

#include "FrameUnt.h"
#include "TimeCodeLayout.h"

namespace tempirel::core {

// A time code text as read: the piece of each field, hours first, and how
// it was written.
struct TimeCodePieces {
    // Decimal digits; in a field's partly empty text, digits or
    // TimeCodeEmptyMark, two characters each.
    std::array<std::string_view, TimeCodeFieldCount> pieces;
    // A "-" before the pieces: a negative duration, the pieces its magnitude.
    bool negative = false;
    // The frames followed a ';', as drop-frame labels are written.
    bool semicolonFrames = false;
    // A field's partly empty text: some pieces hold TimeCodeEmptyMark.
    bool partlyEmpty = false;
    // Each piece's value, taken as its digits are read: what piecesValue
    // gives.
    bool valued = false;
    TTimeCode fields;
};

// What may stand between two pairs of a pasted time code: a blank or any
// ASCII punctuation, so that the usual spellings (":", ";", ".", "'", "\"")
// and whatever other tools write all pass; but the empty mark, which is for
// the field's own text only.
constexpr bool isPastedSeparator(char c) noexcept
{
    return c == ' ' || (c >= '!' && c <= '/') || (c >= ':' && c <= '@') ||
           (c >= '[' && c <= '`' && c != TimeCodeEmptyMark) || (c >= '{' && c <= '~');
}

// Reads a time code text, blanks around it aside, in one of these forms:
// - pasted: four pairs of digits with at most one separator between pairs
//   (isPastedSeparator), as in 01:02:03:04, 01;02;03;04, 01.02.03.04 or
//   01020304;
// - written: as the writer writes it in a layout of TimeCodeForms, a "-" first
//   for a negative duration, hours and frames of two digits or more (a piece
//   longer than two digits starts with no 0), as in 100:40'42"09,
//   00:00:00;119 or -00:00'01"15;
// - a field's own text, cut or copied while partly empty, exactly as shown
//   (12:34'__"__, or 12:34'__;__ in drop-frame), TimeCodeEmptyMark standing
//   for each empty position.
// Nothing for any other text.
std::optional<TimeCodePieces> readTimeCodeText(std::string_view text) noexcept;

// The same into `read`, which a caller that reads many texts keeps from one
// to the next; false for a text that is no time code, `read` then holding
// anything.
bool readTimeCodeText(std::string_view text, TimeCodePieces& read) noexcept;

// The value of each piece as a field, stored in `fields` (a negative
// duration's fields are its magnitudes, as the pieces are); false, `fields`
// left as it was, for a partly empty text or a piece whose value is above
// 2147483647.
bool piecesValue(const TimeCodePieces& read, TTimeCode& fields) noexcept;

// The same value where the reader left it; null for none.
constexpr const TTimeCode* piecesValue(const TimeCodePieces& read) noexcept
{
    return read.valued ? &read.fields : nullptr;
}

} // namespace tempirel::core
