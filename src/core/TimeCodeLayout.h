#pragma once

// The layout of a time code text, "HH:MM'SS\"FF": a two-character piece for
// each field, in the order hours, minutes, seconds, frames, and a separator
// after each piece but the last. Positions count characters from 0. The
// reader, the writer and the time code field all take it from here, and the
// forms (TimeCodeForms.h) their other layouts.

#include <array>

namespace tempirel::core {

inline constexpr int TimeCodeFieldCount = 4;
inline constexpr int TimeCodePieceLength = 2;
inline constexpr char TimeCodeSeparators[TimeCodeFieldCount - 1] = {':', '\'', '"'};
inline constexpr int TimeCodeLength = TimeCodeFieldCount * TimeCodePieceLength + TimeCodeFieldCount - 1;

// Where the piece of a field (0 hours to 3 frames) starts: each piece and
// the separator after it take three characters.
constexpr int timeCodePieceStart(int field) noexcept { return field * (TimeCodePieceLength + 1); }

// The separators a time code is written with: after the hours, the minutes
// and the seconds.
struct TimeCodeLayout {
    std::array<char, TimeCodeFieldCount - 1> separators;
};

inline constexpr TimeCodeLayout WindowLayout{{TimeCodeSeparators[0], TimeCodeSeparators[1], TimeCodeSeparators[2]}};

// The separator of `layout` at `position`, or '\0' at a digit position or
// outside the text.
constexpr char timeCodeSeparatorAt(int position, const TimeCodeLayout& layout = WindowLayout) noexcept
{
    for (int i = 0; i < TimeCodeFieldCount - 1; ++i)
        if (position == timeCodePieceStart(i) + TimeCodePieceLength)
            return layout.separators[static_cast<std::size_t>(i)];
    return '\0';
}

constexpr bool isTimeCodeDigitPosition(int position) noexcept
{
    return position >= 0 && position < TimeCodeLength && timeCodeSeparatorAt(position) == '\0';
}

// What an empty digit position of the window's field shows; a field's
// partly empty text is read with it.
inline constexpr char TimeCodeEmptyMark = '_';

// The other layouts, which TimeCodeForms.h puts in forms: the window's
// with drop-frame labels, a ';' before the frames; the editing software's,
// HH:MM:SS:FF, and HH:MM:SS;FF with drop-frame labels.
inline constexpr TimeCodeLayout WindowDropFrameLayout{{TimeCodeSeparators[0], TimeCodeSeparators[1], ';'}};
inline constexpr TimeCodeLayout EditingLayout{{':', ':', ':'}};
inline constexpr TimeCodeLayout DropFrameLayout{{':', ':', ';'}};

} // namespace tempirel::core
