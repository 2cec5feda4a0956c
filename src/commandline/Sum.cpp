#include "Sum.h"

#include <limits>

#include "DropFrame.h"
#include "MaskEditModel.h"

namespace tempirel::commandline {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The line as quoted in a message: control characters shown as \xHH, so
// that an input cannot drive the terminal.
std::string printable(std::string_view line)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            text.append("\\x").append(1, Hex[byte >> 4]).append(1, Hex[byte & 15]);
        else
            text += c;
    }
    return text;
}

std::int32_t twoDigits(const std::array<char, 8>& digits, std::size_t at)
{
    return (digits[at] - '0') * 10 + (digits[at + 1] - '0');
}

// The usual line, eleven characters and its LF (01:02:03:04), read
// straight from the buffer: --sum reads millions of them. What it reads is
// what readSumLine reads of the same line; any other line goes there.
constexpr std::size_t UsualLineLength = 12;

bool isUsualLine(const char* line)
{
    const auto digit = [line](std::size_t at) { return static_cast<unsigned char>(line[at] - '0') <= 9; };
    const auto separator = [line](std::size_t at) {
        return line[at] != field::MaskEditModel::EmptyMark && field::MaskEditModel::isPastedSeparator(line[at]);
    };
    return line[11] == '\n' && digit(0) && digit(1) && separator(2) && digit(3) && digit(4) && separator(5) &&
           digit(6) && digit(7) && separator(8) && digit(9) && digit(10);
}

core::TTimeCode usualLabel(const char* line)
{
    const auto pair = [line](std::size_t at) { return (line[at] - '0') * 10 + (line[at + 1] - '0'); };
    return {pair(0), pair(3), pair(6), pair(9)};
}

[[noreturn]] void overflow() { throw base::EIntOverflow(); }

// The window's addition, one line at a time: the total must stay within 32
// bits all the way.
void add(std::int64_t& total, std::int32_t frames)
{
    total += frames;
    if (total < std::numeric_limits<std::int32_t>::min() || total > std::numeric_limits<std::int32_t>::max())
        overflow();
}

} // namespace

BadLine::BadLine(std::size_t number, std::string_view line, std::string_view reason)
    : Exception("line " + std::to_string(number) + ": '" + printable(line) + "': " + std::string(reason))
{}

SumLine readSumLine(std::string_view line) noexcept
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    if (line.empty() || line.front() == '#')
        return {SumLine::Skipped, {}};
    const auto digits = field::MaskEditModel::pastedDigits(line);
    if (!digits)
        return {SumLine::NotATimeCode, {}};
    for (const char digit : *digits)
        if (digit < '0' || digit > '9') // an empty position of a field's text
            return {SumLine::NotATimeCode, {}};
    return {SumLine::TimeCode,
            {twoDigits(*digits, 0), twoDigits(*digits, 2), twoDigits(*digits, 4), twoDigits(*digits, 6)}};
}

void addSumLine(std::int64_t& total, std::string_view line, std::size_t number, const Counting& counting)
{
    const SumLine read = readSumLine(line);
    if (read.kind == SumLine::Skipped)
        return;
    if (read.kind == SumLine::NotATimeCode)
        throw BadLine(number, line, "not a time code");
    if (const auto fault = labelFault(read.label, counting))
        throw BadLine(number, line, "not a drop-frame label: " + *fault);
    add(total, labelFrames(read.label, counting));
}

std::int32_t sumLines(ByteSource& input, const Counting& counting)
{
    InputLines lines(input);
    std::int64_t total = 0;
    for (;;) {
        // As many usual lines as the buffer holds, then one line of any
        // kind, which also reads more input.
        const std::string_view pending = lines.pending();
        std::size_t used = 0, count = 0;
        for (; pending.size() - used >= UsualLineLength; used += UsualLineLength, ++count) {
            const char* usual = pending.data() + used;
            if (!isUsualLine(usual))
                break;
            const core::TTimeCode label = usualLabel(usual);
            if (!isLabel(label, counting))
                break;
            add(total, labelFrames(label, counting));
        }
        lines.skip(used, count);

        const auto line = lines.next();
        if (!line)
            break;
        addSumLine(total, *line, lines.number(), counting);
    }
    return static_cast<std::int32_t>(total);
}

} // namespace tempirel::commandline
