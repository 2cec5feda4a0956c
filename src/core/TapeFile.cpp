/*
 * Keeps calculations as text, a header line and then one line of tab-separated cells per row, and
 * reads such text back. tapeFileHeader and tapeFileLine build the lines; readTapeFile splits bytes
 * into lines, judges the header with headerStatus and hands the others to readRow. A row is
 * accepted only if isCalculatedRow, working it out again from its operands, operation and rate,
 * finds the counts and result it carries. The functions share no changing state, but writer and
 * reader must agree on the order of the cells and on the operation signs.
 */
#include "TapeFile.h"

#include <array>

#include "DropFrame.h"
#include "Errors.h"
#include "IntegerText.h"

namespace tempirel::core {

namespace {

constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
// Indexed by the operation's value in tapeFileLine, while readOperation takes the position back as
// the value, so "x" reads as 2. Reordering the signs would change what existing lines mean.
constexpr std::string_view OperationSigns[] = {"+", "-", "x", "/"};

void appendFields(std::string& line, const TTimeCode& timeCode)
{
    const std::int32_t fields[] = {timeCode.Hours, timeCode.Minutes, timeCode.Seconds, timeCode.Frames};
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0)
            line.append(1, ':');
        // Pads 0 to 9 only: 5 gives 05, 123 stays 123 and -5 stays -5.
        if (fields[i] >= 0 && fields[i] < 10)
            line.append(1, '0');
        line.append(DecimalText(fields[i]).view());
    }
}

// A decimal as the writer writes it: digits after an optional '-'.
bool readDecimal(std::string_view text, std::int32_t& value) noexcept
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // tryTextToInteger alone would also take leading blanks, a '+' and hexadecimal prefixes, none
    // of which the writer produces. It still refuses what does not fit 32 bits.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return tryTextToInteger(text, value);
}

// Needs exactly three colons: the first three fields must each have one after them, the last none.
// Fields are stored as they are read, so a refused text can leave the earlier ones changed.
bool readFields(std::string_view text, TTimeCode& timeCode) noexcept
{
    std::int32_t* fields[] = {&timeCode.Hours, &timeCode.Minutes, &timeCode.Seconds, &timeCode.Frames};
    for (std::size_t i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const std::size_t end = text.find(':');
        if (last != (end == std::string_view::npos))
            return false;
        if (!readDecimal(text.substr(0, end), *fields[i]))
            return false;
        text.remove_prefix(last ? text.size() : end + 1);
    }
    return true;
}

// The signs are compared first, so a lone "-" is an operation and not a broken number. A number
// from OpAdd to OpDivide is refused: those operations are read from their sign only.
bool readOperation(std::string_view text, std::int32_t& operation) noexcept
{
    for (std::size_t i = 0; i < std::size(OperationSigns); ++i)
        if (text == OperationSigns[i]) {
            operation = static_cast<std::int32_t>(i);
            return true;
        }
    // None of the four: kept as its number, which the writer wrote.
    return readDecimal(text, operation) && (operation < OpAdd || operation > OpDivide);
}

bool readRow(std::string_view line, CalculationRecord& row)
{
    // Ten cells; the last, the source, may hold anything but a tab.
    std::array<std::string_view, 10> cells;
    std::size_t count = 0;
    for (;;) {
        // An eleventh cell is refused here, before it would be stored past the end of the array.
        if (count == cells.size())
            return false;
        const std::size_t end = line.find('\t');
        cells[count++] = line.substr(0, end);
        if (end == std::string_view::npos)
            break;
        line.remove_prefix(end + 1);
    }
    if (count != cells.size())
        return false;
    if (!readFields(cells[0], row.first) || !readOperation(cells[1], row.operation) ||
        !readFields(cells[2], row.second) || !readFields(cells[3], row.result) ||
        !readDecimal(cells[4], row.firstFrames) || !readDecimal(cells[5], row.secondFrames) ||
        !readDecimal(cells[6], row.resultFrames) || !readDecimal(cells[7], row.rate))
        return false;
    if (cells[8] == "DF")
        row.dropFrame = true;
    else if (cells[8] == "NDF")
        row.dropFrame = false;
    else
        return false;
    // Up to here only the form was checked; this refuses cells that read well but do not agree
    // with each other.
    return isCalculatedRow(row);
}

TapeFileContents::Status headerStatus(std::string_view line)
{
    // starts_with comes first because substr throws when its position is past the end of the line.
    // A line that is the format name alone gives an empty piece here and is no header.
    if (!line.starts_with(TapeFileFormat) || line.substr(TapeFileFormat.size(), 1) != " ")
        return TapeFileContents::NotATape;
    std::int32_t version = 0;
    if (!readDecimal(line.substr(TapeFileFormat.size() + 1), version) || version < 1)
        return TapeFileContents::NotATape;
    return version > TapeFileVersion ? TapeFileContents::FutureVersion : TapeFileContents::Read;
}

} // namespace

std::string tapeFileHeader()
{
    std::string header(TapeFileFormat);
    header.append(1, ' ').append(DecimalText(TapeFileVersion).view()).append(1, '\n');
    return header;
}

std::string tapeFileLine(const CalculationRecord& row)
{
    std::string line;
    line.reserve(96);
    appendFields(line, row.first);
    line.append(1, '\t');
    if (row.operation >= OpAdd && row.operation <= OpDivide)
        line.append(OperationSigns[row.operation]);
    else
        line.append(DecimalText(row.operation).view());
    line.append(1, '\t');
    appendFields(line, row.second);
    line.append(1, '\t');
    appendFields(line, row.result);
    for (const std::int32_t number : {row.firstFrames, row.secondFrames, row.resultFrames, row.rate})
        line.append(1, '\t').append(DecimalText(number).view());
    // The tab after the mark opens the tenth cell, the source, left empty here; without it readRow
    // would count nine cells and refuse the line.
    line.append(row.dropFrame ? "\tDF\t\n" : "\tNDF\t\n");
    return line;
}

// At rate 30 without drop frame, 00:00:01:15 must carry the count 45, and a result count of 65 the
// fields 00:00:02:05; 00:00:01:35 is refused though it makes 65 too. Rate 0 ends in the handler,
// since FramesToTimeCode raises EDivByZero.
bool isCalculatedRow(const CalculationRecord& row) noexcept
{
    // Worked out again as the calculation works it out; whatever it would
    // have refused is no row.
    try {
        std::int32_t first = 0, second = 0;
        if (row.dropFrame) {
            if (!isDropFrameRate(row.rate) || dropFrameFault(row.first, row.rate) != DropFrameFault::None ||
                dropFrameFault(row.second, row.rate) != DropFrameFault::None)
                return false;
            first = DropFrameToFrames(row.first, row.rate);
            second = DropFrameToFrames(row.second, row.rate);
        } else {
            first = TimeCodeToFrames(row.first, row.rate);
            second = TimeCodeToFrames(row.second, row.rate);
        }
        if (first != row.firstFrames || second != row.secondFrames)
            return false;
        const std::int32_t result = combineFrames(row.operation, first, second);
        if (result != row.resultFrames)
            return false;
        TTimeCode resultFields;
        if (row.dropFrame)
            resultFields = dropFrameFields(result, row.rate);
        else
            FramesToTimeCode(result, row.rate, resultFields);
        return resultFields == row.result;
    } catch (const base::Exception&) {
        return false;
    }
}

TapeFileContents readTapeFile(std::string_view bytes)
{
    TapeFileContents contents;
    std::size_t start = bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    const std::size_t headerEnd = bytes.find('\n', start);
    if (headerEnd == std::string_view::npos) {
        // Nothing whole yet: a header the writer did not finish is a tape
        // with no rows.
        const std::string_view rest = bytes.substr(start);
        // Any beginning of the header passes, the empty text included, so an empty file is no
        // error.
        if (!tapeFileHeader().starts_with(rest))
            contents.status = TapeFileContents::NotATape;
        contents.cutLine = rest;
        return contents;
    }
    std::string_view header = bytes.substr(start, headerEnd - start);
    if (header.ends_with('\r'))
        header.remove_suffix(1);
    contents.status = headerStatus(header);
    if (contents.status != TapeFileContents::Read)
        return contents;
    start = headerEnd + 1;
    // Counted from the start of `bytes`, byte order mark included. It moves on only past lines
    // that were accepted or skipped, so it stops before a bad or cut line.
    contents.wholeLength = start;
    std::size_t lineNumber = 1;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            // A last line without its line feed is handed over unread, even if its cells look
            // complete: a number at its end could have lost digits.
            contents.cutLine = bytes.substr(start);
            break;
        }
        ++lineNumber;
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // A header again: two windows that both found no file began it.
        const bool header = headerStatus(line) == TapeFileContents::Read;
        // Lines that are empty or hold only blanks are skipped. A header of a later version is not
        // skipped here: it goes to readRow like any other text.
        if (!header && line.find_first_not_of(' ') != std::string_view::npos) {
            CalculationRecord row;
            if (!readRow(line, row)) {
                contents.status = TapeFileContents::BadRow;
                contents.badLine = lineNumber;
                // One bad row refuses the whole tape: the rows already read are dropped, not
                // returned as a partial result.
                contents.rows.clear();
                return contents;
            }
            contents.rows.push_back(row);
        }
        contents.wholeLength = start;
    }
    return contents;
}

} // namespace tempirel::core
