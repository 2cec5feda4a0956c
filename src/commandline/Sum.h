#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Counting.h"
#include "Errors.h"
#include "InputLines.h"
#include "Message.h"

namespace tempirel::commandline {

// A line of --sum's input that stops the run: nothing is printed then, so
// that no total ever leaves a line out.
class BadLine : public MessageError {
public:
    // `text` has the number in %1, the line in %2 and `reason`, if any, in %3.
    BadLine(std::size_t number, std::string_view line, std::string_view text, std::optional<Message> reason = {});
};

// What one line of --sum's input holds.
struct SumLine {
    enum Kind { Skipped, TimeCode, NotATimeCode } kind;
    core::TTimeCode label;
    bool negative = false;        // the label is the magnitude of a negative duration
    bool semicolonFrames = false; // its frames followed a ';', as drop-frame labels are written
};

// A UTF-8 byte-order mark before the first line is not part of it (see
// InputLines). A blank line or one whose first non-blank is '#' is skipped; otherwise the
// line, blanks around it aside, must be a time code written with all its
// digits, in a form that core::readTimeCodeText reads (01:02:03:04,
// 01:02:03;04, 01.02.03.04, 01020304, 01:02'03"04, and what the command line
// writes: 100:40'42"09, 00:00:00;119, -00:00'01"15).
SumLine readSumLine(std::string_view line) noexcept;

// Adds line `number` to a running total of frames, as readSumLine reads
// it: a skipped line adds nothing; a line that is no time code, or no label
// of `counting`, raises BadLine, and a total beyond 32 bits EIntOverflow.
// Tells whether the line was written with a ';' before its frames and
// counted non-drop, which the user is told.
bool addSumLine(std::int64_t& total, std::string_view line, std::size_t number, const Counting& counting);

// --sum's total, and the first line written with a ';' before its frames
// that was counted non-drop (number 0 for none).
struct SumTotal {
    std::int32_t frames = 0;
    std::size_t semicolonLine = 0;
    std::string semicolonText;
};

// --sum: the total of the time codes of `input`, one a line, as a frame
// count. Raises what addSumLine raises, LineTooLong, or the input's read
// error. Each line is read where it stands in the input's buffer.
SumTotal sumLines(ByteSource& input, const Counting& counting);

// The note for SumTotal's first line with a ';' counted non-drop.
Message semicolonNote(const SumTotal& total);

} // namespace tempirel::commandline
