#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "InputLines.h"

namespace tempirel::commandline {

// The rate and mode that the tape's saved file names in its first line,
// "# tempirel --sum --fps 30" or "# tempirel --sum --fps 30 --drop-frame",
// as the window writes it.
struct TapeFileHeader {
    std::int32_t rate = 30;
    bool dropFrame = false;
};

// The header that `line` is; nothing for any other line, and for one whose
// rate the command line would refuse (a file edited by hand).
std::optional<TapeFileHeader> readTapeFileHeader(std::string_view line);

// The options of the header, as they would be written on the command line.
std::string tapeFileOptions(const TapeFileHeader& header);

// A source whose first line is read ahead, so that the header can choose
// how the lines count before they are read; the bytes read ahead are given
// again first, so the reader of the lines meets them as they came.
class FirstLineAhead final : public ByteSource {
public:
    // Raises what the source raises.
    explicit FirstLineAhead(ByteSource& source);
    FirstLineAhead(const FirstLineAhead&) = delete;
    FirstLineAhead& operator=(const FirstLineAhead&) = delete;
    // The first line, a UTF-8 byte-order mark and the line's CR aside; it
    // may be cut short for a line longer than InputLines::MaxLength.
    std::string_view firstLine() const { return line_; }
    std::size_t read(char* buffer, std::size_t size) override;

private:
    ByteSource& source_;
    std::string ahead_;
    std::string_view line_;
    std::size_t given_ = 0;
};

} // namespace tempirel::commandline
