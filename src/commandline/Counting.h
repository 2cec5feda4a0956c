#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FrameUnt.h"
#include "Message.h"
#include "RealTime.h"
#include "TimeCodeForms.h"

namespace tempirel::commandline {

// How time codes count frames on the command line: the window's labels at
// an integer rate, or drop-frame labels, and how long a frame lasts.
struct Counting {
    std::int32_t rate = 30;
    bool dropFrame = false;
    bool ntsc = false; // 1001/1000 as long; drop-frame material always is

    core::FrameRate frameRate() const { return {rate, ntsc || dropFrame}; }
};

// Why a time code is not a label of this counting, the drop-frame reason the
// window gives too; nothing when it is, as for any fields of the window's
// labels. One check: a label costs no more than with a yes or no.
std::optional<Message> labelFault(const core::TTimeCode& label, const Counting& counting);

// The frame count of a label, or with `negative` of the negative duration
// whose magnitude the label is. A count that does not fit 32 bits raises
// EIntOverflow: a label read here may have hours of any length, where a
// wrapped count would be a plainly wrong one.
std::int32_t labelFrames(const core::TTimeCode& label, bool negative, const Counting& counting);

// Whether a time code written with a ';' before its frames, as drop-frame
// labels are, was counted non-drop, which the user is told (nonDropNote).
bool countedNonDrop(bool semicolonFrames, const Counting& counting);
// What the user is told of `written`, a time code counted so.
Message nonDropNote(std::string_view written);

// How the command line writes a label when asked for no form: as the
// window writes it, HH:MM'SS"FF, but drop-frame labels as editing software
// does, HH:MM:SS;FF, as the command line always wrote them.
inline constexpr core::TimeCodeForm CommandLineForm{"", core::WindowLayout, core::DropFrameLayout};

// The label of a frame count in `form`, exact at every rate of 1 or more;
// a negative count as "-" and the label of its magnitude.
std::string labelText(std::int32_t frames, const Counting& counting, const core::TimeCodeForm& form);

// A command-line argument's time code. A text that the core's reader takes
// with digits in every position is its label (and sign) at once; a field's
// partly empty text, and any other text of eleven characters, keeps the
// pieces found in it (an empty position a blank, as the window's field
// gives it), to be read as the window reads its field's pieces.
struct Operand {
    core::TTimeCode label;
    bool negative = false;
    std::optional<std::array<std::string, core::TimeCodeFieldCount>> fieldPieces;
    bool semicolonFrames = false; // its frames followed a ';'
};

std::optional<Operand> readOperand(std::string_view text);

} // namespace tempirel::commandline
