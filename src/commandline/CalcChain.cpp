/*
 * Sorts the words of a chain into time codes at even places and operations at odd ones, then folds
 * their frame counts from left to right. fromOperands knows no rate, so what it refuses is a usage
 * error; run is given the counting and raises what goes wrong from there. A finished chain holds
 * one more time code than operations, and run leans on that for its first value and its indexes.
 */
#include "CalcChain.h"

#include "CalcCommand.h"
#include "Errors.h"

namespace tempirel::commandline {

namespace {

// A shell expands a bare * to file names before the program sees it, so x is the spelling that
// needs no quotes. No value means the word is no operation.
std::optional<std::int32_t> operationOf(std::string_view text)
{
    if (text == "+")
        return core::OpAdd;
    if (text == "-")
        return core::OpSubtract;
    if (text == "x" || text == "X" || text == "*")
        return core::OpMultiply;
    if (text == "/")
        return core::OpDivide;
    return std::nullopt;
}

} // namespace

// With no operands the loop is skipped and the even size, 0, gives the usage error, so a chain
// that is returned has at least one time code. Three words give two time codes and one operation.
std::variant<CalcChain, UsageError> CalcChain::fromOperands(const std::vector<std::string>& operands)
{
    CalcChain calculation;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& operand = operands[i];
        if (i % 2 == 1) {
            const auto operation = operationOf(operand);
            if (!operation)
                return UsageError{{translatable("CommandLine", "'%1' não é uma operação: use + - x ou /"),
                                   {printableBytes(operand)}}};
            calculation.operations_.push_back(*operation);
            continue;
        }
        auto timeCode = readOperand(operand);
        if (!timeCode)
            return UsageError{{translatable("CommandLine", "'%1' não é um timecode"), {printableBytes(operand)}}};
        // The two vectors grow together: written_[i] is the text that timeCodes_[i] was read from,
        // which the messages quote.
        calculation.timeCodes_.push_back(std::move(*timeCode));
        calculation.written_.push_back(operand);
    }
    // Each word is in its place, but the last one is an operation.
    if (operands.size() % 2 == 0)
        return UsageError{{CalcUsage, {}}};
    return calculation;
}

void CalcChain::run(const Counting& counting, base::MessageDialog& messages, ResultWriter& writer) const
{
    std::vector<std::int32_t> frames;
    frames.reserve(timeCodes_.size());
    // All labels are counted before a line is written, so a fault in the last operand leaves no
    // operand lines behind it.
    for (std::size_t i = 0; i < timeCodes_.size(); ++i) {
        const Operand& operand = timeCodes_[i];
        core::TTimeCode label = operand.label;
        if (const auto& pieces = operand.fieldPieces)
            core::piecesToTimeCode(std::array<std::string_view, core::TimeCodeFieldCount>{(*pieces)[0], (*pieces)[1],
                                                                                          (*pieces)[2], (*pieces)[3]},
                                   label, messages);
        if (const auto fault = labelFault(label, counting))
            throw MessageError({translatable("CommandLine", "'%1' não é um timecode drop-frame: %2"),
                                {printableBytes(written_[i])},
                                {*fault}});
        frames.push_back(labelFrames(label, operand.negative, counting));
    }
    for (const std::int32_t count : frames)
        writer.operand(count);
    // No operation binds tighter than another: counts 10 + 20 x 3 go 30, then 90, not 70.
    std::int32_t result = frames.front();
    for (std::size_t i = 0; i < operations_.size(); ++i)
        result = core::combineFrames(operations_[i], result, frames[i + 1]);
    writer.result(result);
}

std::optional<Message> CalcChain::nonDropNote(const Counting& counting) const
{
    for (std::size_t i = 0; i < timeCodes_.size(); ++i)
        if (countedNonDrop(timeCodes_[i].semicolonFrames, counting))
            return commandline::nonDropNote(written_[i]);
    return std::nullopt;
}

} // namespace tempirel::commandline
