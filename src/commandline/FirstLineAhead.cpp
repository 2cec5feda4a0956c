/*
 * Reads a source's start into memory until it holds a line feed, 128 bytes or the end, and finds
 * the first line there. read gives those bytes out before it turns to the source again.
 */
#include "FirstLineAhead.h"

#include <algorithm>
#include <cstring>

namespace tempirel::commandline {

FirstLineAhead::FirstLineAhead(ByteSource& source) : source_(source)
{
    // Enough for a header and the mark before it; a longer line is no header.
    static constexpr std::size_t Enough = 128;
    char buffer[Enough];
    while (ahead_.find('\n') == std::string::npos && ahead_.size() < Enough) {
        const std::size_t count = source_.read(buffer, Enough - ahead_.size());
        if (count == 0)
            break;
        ahead_.append(buffer, count);
    }
    // line_ is a view into ahead_, so ahead_ must not change after this.
    line_ = ahead_;
    if (line_.starts_with("\xef\xbb\xbf"))
        line_.remove_prefix(3);
    line_ = line_.substr(0, line_.find('\n'));
    if (line_.ends_with('\r'))
        line_.remove_suffix(1);
}

std::size_t FirstLineAhead::read(char* buffer, std::size_t size)
{
    // A read that empties ahead_ may return fewer bytes than asked for; only 0 means the end.
    if (given_ < ahead_.size()) {
        const std::size_t count = std::min(size, ahead_.size() - given_);
        std::memcpy(buffer, ahead_.data() + given_, count);
        given_ += count;
        return count;
    }
    return source_.read(buffer, size);
}

} // namespace tempirel::commandline
