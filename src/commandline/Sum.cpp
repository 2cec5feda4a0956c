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

SumLine readSumLine(std::string_view line) noexcept
{
    SumLine read{SumLine::TimeCode, {}};
    // A field's partly empty text has no value.
    if (const auto pieces = core::readTimeCodeText(line); pieces && core::piecesValue(*pieces, read.label)) {
        read.negative = pieces->negative;
        read.semicolonFrames = pieces->semicolonFrames;
        return read;
    }
    // Only a line that holds no time code is looked at again: neither a
    // blank line nor a comment does.
    const std::string_view text = core::withoutBlanks(line);
    read.kind = text.empty() || text.front() == '#' ? SumLine::Skipped : SumLine::NotATimeCode;
    read.label = {};
    return read;
}

bool addSumLine(std::int64_t& total, std::string_view line, std::size_t number, const Counting& counting)
{
    const SumLine read = readSumLine(line);
    if (read.kind == SumLine::Skipped)
        return false;
    if (read.kind == SumLine::NotATimeCode)
        throw BadLine(number, line, translatable("CommandLine", "linha %1: '%2': não é um timecode"));
    if (auto fault = labelFault(read.label, counting))
        throw BadLine(number, line, translatable("CommandLine", "linha %1: '%2': não é um timecode drop-frame: %3"),
                      std::move(fault));
    add(total, labelFrames(read.label, read.negative, counting));
    return countedNonDrop(read.semicolonFrames, counting);
}

SumTotal sumLines(ByteSource& input, const Counting& counting)
{
    InputLines lines(input);
    std::int64_t total = 0;
    SumTotal sum;
    while (const auto line = lines.next()) {
        // Taken apart: a copy of the whole view would wait for the two
        // stores that made it.
        const std::string_view text(line->data(), line->size());
        if (addSumLine(total, text, lines.number(), counting) && sum.semicolonLine == 0) {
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
