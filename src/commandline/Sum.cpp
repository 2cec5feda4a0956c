#include "Sum.h"

#include "IntegerArithmetic.h"
#include "TextCharacters.h"
#include "TimeCodeReader.h"

namespace tempirel::commandline {

namespace {

// The window's addition, one line at a time: the total must stay within 32
// bits all the way.
void add(std::int64_t& total, std::int32_t frames) { total = core::narrowToInt32(total + frames); }

Message badLineMessage(std::size_t number, std::string_view line, std::string_view text, std::optional<Message> reason)
{
    Message message{text, {std::to_string(number), printableBytes(line)}, {}};
    if (reason)
        message.parts.push_back(std::move(*reason));
    return message;
}

} // namespace

BadLine::BadLine(std::size_t number, std::string_view line, std::string_view text, std::optional<Message> reason)
    : MessageError(badLineMessage(number, line, text, std::move(reason)))
{}

namespace {

// A line that holds no time code and is skipped: a blank line or a comment.
bool holdsNothing(std::string_view line) noexcept
{
    const std::string_view text = core::withoutBlanks(line);
    return text.empty() || text.front() == '#';
}

// The label of a line, read into `pieces`; null for a line that holds none.
// A field's partly empty text has no value.
const core::TTimeCode* lineLabel(std::string_view line, core::TimeCodePieces& pieces) noexcept
{
    return core::readTimeCodeText(line, pieces) ? core::piecesValue(pieces) : nullptr;
}

// addSumLine with the reader's record kept by the caller, from one line to
// the next, and the label read where the reader left it.
bool addSumLine(std::int64_t& total, std::string_view line, std::size_t number, const Counting& counting,
                core::TimeCodePieces& pieces)
{
    const core::TTimeCode* const label = lineLabel(line, pieces);
    if (!label) {
        // Only a line that holds no time code is looked at again.
        if (holdsNothing(line))
            return false;
        throw BadLine(number, line, translatable("CommandLine", "linha %1: '%2': não é um timecode"));
    }
    if (auto fault = labelFault(*label, counting))
        throw BadLine(number, line, translatable("CommandLine", "linha %1: '%2': não é um timecode drop-frame: %3"),
                      std::move(fault));
    add(total, labelFrames(*label, pieces.negative, counting));
    return countedNonDrop(pieces.semicolonFrames, counting);
}

} // namespace

SumLine readSumLine(std::string_view line) noexcept
{
    core::TimeCodePieces pieces;
    if (const core::TTimeCode* const label = lineLabel(line, pieces))
        return {SumLine::TimeCode, *label, pieces.negative, pieces.semicolonFrames};
    return {holdsNothing(line) ? SumLine::Skipped : SumLine::NotATimeCode, {}};
}

bool addSumLine(std::int64_t& total, std::string_view line, std::size_t number, const Counting& counting)
{
    core::TimeCodePieces pieces;
    return addSumLine(total, line, number, counting, pieces);
}

SumTotal sumLines(ByteSource& input, const Counting& counting)
{
    InputLines lines(input);
    std::int64_t total = 0;
    SumTotal sum;
    core::TimeCodePieces pieces;
    while (const auto line = lines.next()) {
        // Taken apart: a copy of the whole view would wait for the two
        // stores that made it.
        const std::string_view text(line->data(), line->size());
        if (addSumLine(total, text, lines.number(), counting, pieces) && sum.semicolonLine == 0) {
            sum.semicolonLine = lines.number();
            sum.semicolonText = text;
        }
    }
    sum.frames = static_cast<std::int32_t>(total);
    return sum;
}

Message semicolonNote(const SumTotal& total)
{
    return {translatable("CommandLine", "linha %1: %2"),
            {std::to_string(total.semicolonLine)},
            {nonDropNote(total.semicolonText)}};
}

} // namespace tempirel::commandline
