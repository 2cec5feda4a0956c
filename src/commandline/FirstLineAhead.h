#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "InputLines.h"

namespace tempirel::commandline {

// A source whose first line is read ahead, so that the tape's saved file's
// header (core::readSavedTapeHeader) can choose how the lines count before
// they are read; the bytes read ahead are given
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
