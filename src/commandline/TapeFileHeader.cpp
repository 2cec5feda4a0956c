/*
 * Recognises the options line at the head of a saved tape and lets it be looked at before the
 * lines are summed. FirstLineAhead buffers the start of a source in its constructor, firstLine
 * gives the text for readTapeFileHeader, and read then replays the buffer before going on with the
 * source.
 */
#include "TapeFileHeader.h"

#include <algorithm>
#include <cstring>

#include "DropFrame.h"
#include "IntegerText.h"

namespace tempirel::commandline {

std::optional<TapeFileHeader> readTapeFileHeader(std::string_view line)
{
    static constexpr std::string_view Start = "# tempirel --sum --fps ", DropFrame = " --drop-frame";
    if (!line.starts_with(Start))
        return std::nullopt;
    line.remove_prefix(Start.size());
    TapeFileHeader header;
    // Taken off before the number is checked, so that only digits may remain: "30 --drop-frame"
    // leaves "30".
    if (line.ends_with(DropFrame)) {
        header.dropFrame = true;
        line.remove_suffix(DropFrame.size());
    }
    // Digits only: the window writes the rate as a plain decimal number.
    const bool digits =
        !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The conversion fills header.rate, so it must stand before the tests that read it.
    if (!digits || !core::tryTextToInteger(line, header.rate) || header.rate < 1 ||
        (header.dropFrame && !core::isDropFrameRate(header.rate)))
        return std::nullopt;
    return header;
}

std::string tapeFileOptions(const TapeFileHeader& header)
{
    std::string options = "--fps ";
    options.append(core::DecimalText(header.rate).view());
    if (header.dropFrame)
        options.append(" --drop-frame");
    return options;
}

FirstLineAhead::FirstLineAhead(ByteSource& source) : source_(source)
{
    // Enough for a header and the mark before it; a longer line is no header.
    static constexpr std::size_t Enough = 128;
    char buffer[Enough];
    while (ahead_.find('\n') == std::string::npos && ahead_.size() < Enough) {
        // A source may give less than asked, hence the loop; asking only for the room left keeps
        // ahead_ within 128 bytes.
        const std::size_t count = source_.read(buffer, Enough - ahead_.size());
        if (count == 0)
            break;
        ahead_.append(buffer, count);
    }
    // Only this view is trimmed. ahead_ keeps the mark and the line end for read to replay, and
    // must not change from here on, or line_ would dangle.
    line_ = ahead_;
    if (line_.starts_with("\xef\xbb\xbf"))
        line_.remove_prefix(3);
    line_ = line_.substr(0, line_.find('\n'));
    if (line_.ends_with('\r'))
        line_.remove_suffix(1);
}

std::size_t FirstLineAhead::read(char* buffer, std::size_t size)
{
    if (given_ < ahead_.size()) {
        const std::size_t count = std::min(size, ahead_.size() - given_);
        std::memcpy(buffer, ahead_.data() + given_, count);
        given_ += count;
        return count;
    }
    return source_.read(buffer, size);
}

} // namespace tempirel::commandline
