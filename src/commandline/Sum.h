#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Counting.h"
#include "Errors.h"
#include "InputLines.h"

namespace tempirel::commandline {

// A line of --sum's input that stops the run: nothing is printed then, so
// that no total ever leaves a line out.
class BadLine : public base::Exception {
public:
    BadLine(std::size_t number, std::string_view line, std::string_view reason);
};

// What one line of --sum's input holds.
struct SumLine {
    enum Kind { Skipped, TimeCode, NotATimeCode } kind;
    core::TTimeCode label;
};

// A blank line or one whose first non-blank is '#' is skipped; otherwise the
// line, blanks around it aside, must be a time code written with all its
// digits, in a form the command line reads (01:02:03:04, 01:02:03;04,
// 01.02.03.04, 01020304, 01:02'03"04).
SumLine readSumLine(std::string_view line) noexcept;

// --sum: the total of the time codes of `input`, one a line, as a frame
// count. Raises BadLine, LineTooLong (with its line number), EIntOverflow
// for a total beyond 32 bits, or the input's read error.
std::int32_t sumLines(ByteSource& input, const Counting& counting);

} // namespace tempirel::commandline
