#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Counting.h"
#include "MessageDialog.h"
#include "Options.h"
#include "Results.h"

namespace tempirel::commandline {

// --calc: time codes and operations, TC OP TC [OP TC]..., worked left to
// right on frame counts as on a paper tape, with the window's arithmetic.
// Two operands give what the window gives.
class CalcChain {
public:
    // Checks the operands' forms and the operations; a usage error says
    // which one is wrong.
    static std::variant<CalcChain, UsageError> fromOperands(const std::vector<std::string>& operands);

    // Reads each time code (a piece that is not a number reported through
    // `messages` and read as 0) and refuses a label that `counting` does not
    // have; then writes the operands, combines them and writes the result.
    // Raises base::Exception on failure, the lines written before it stay.
    void run(const Counting& counting, base::MessageDialog& messages, ResultWriter& writer) const;

    // The note for the first time code written with a ';' before its frames
    // that `counting` counts non-drop, as --sum gives for its first such line.
    std::optional<Message> nonDropNote(const Counting& counting) const;

private:
    std::vector<Operand> timeCodes_;
    std::vector<std::string> written_; // as the user wrote them
    std::vector<std::int32_t> operations_;
};

} // namespace tempirel::commandline
