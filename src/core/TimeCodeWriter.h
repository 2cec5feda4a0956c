#pragma once

// The one writer of a time code's text, in any of its layouts, and the
// usual piece that it and the real time's text are written with.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FrameUnt.h"
#include "IntegerText.h"
#include "TimeCodeLayout.h"

namespace tempirel::core {

// The usual piece of a time code: two digits, or more when the value needs
// them (7 gives 07, 123 gives 123).
inline char* writeTwoDigitsOrMore(char* out, std::uint64_t value) noexcept { return writeDigits(out, value, 2); }

// Room for the longest time code text: a sign, four fields of up to twenty
// characters and three separators.
inline constexpr std::size_t TimeCodeTextCapacity = 1 + 4 * 20 + 3;

// Writes a time code in `layout` at `out`, which has TimeCodeTextCapacity
// characters of room; returns the end. With `negative`, a "-" and then the
// magnitude of each field, each as a usual piece (-00:00'01"15). Otherwise
// a field of 0 or more is its usual piece, and one below zero the decimal
// text of its tens (value div 10) followed by that of its units (value rem
// 10), both truncating toward zero and each carrying the sign: -15 gives
// -1-5, -5 gives 0-5, -10 gives -10.
char* writeTimeCode(char* out, const TTimeCode& fields, bool negative, const TimeCodeLayout& layout) noexcept;

// The same text as a string, for callers that keep it.
std::string timeCodeString(const TTimeCode& fields, bool negative, const TimeCodeLayout& layout);

} // namespace tempirel::core
