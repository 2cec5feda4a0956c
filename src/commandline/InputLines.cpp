/*
 * Cuts the bytes of a source into lines without copying them out of the buffer. next looks for a
 * line feed in the bytes between begin_ and end_, and calls refill for more when there is none.
 * The limit on a line's length is checked before each such refill, so the unfinished line that
 * refill keeps always leaves room to read into. The sources report their end with a count of 0.
 */
#include "InputLines.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>

#include "SystemErrorText.h"

namespace tempirel::commandline {

std::size_t FileDescriptorSource::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        // A signal may interrupt the call before any byte is read; that is no failure, and the
        // read is tried again.
        if (errno != EINTR)
            throw MessageError({translatable("CommandLine", "não foi possível ler a entrada padrão: %1"),
                                {systemErrorText(errno, english_)}});
    }
}

std::size_t StringSource::read(char* buffer, std::size_t size)
{
    const std::size_t count = std::min(size, text_.size());
    std::memcpy(buffer, text_.data(), count);
    text_.remove_prefix(count);
    return count;
}

LineTooLong::LineTooLong(std::size_t number)
    : MessageError({translatable("CommandLine", "linha %1: mais longa que %2 bytes"),
                    {std::to_string(number), std::to_string(InputLines::MaxLength)}})
{}

std::optional<std::string_view> InputLines::next()
{
    for (;;) {
        const char* begin = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        if (const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', available))) {
            std::size_t length = static_cast<std::size_t>(newline - begin);
            // The line is passed over before its length is checked, so number_ and begin_ already
            // agree when LineTooLong is raised.
            begin_ += length + 1;
            ++number_;
            if (length > 0 && begin[length - 1] == '\r')
                --length;
            if (length > MaxLength)
                throw LineTooLong(number_);
            return std::string_view(begin, length);
        }
        // 1025 bytes without a line feed may still be a line of 1024 and its CR; with 1026 the
        // line is too long whatever follows.
        if (available > MaxLength + 1) // room for the CR
            throw LineTooLong(++number_);
        // The first call finds the buffer empty: the mark is looked for
        // there, not on every line.
        if (!started_) {
            started_ = true;
            skipByteOrderMark();
            continue;
        }
        if (!ended_ && refill())
            continue;
        // What is left is a last line without its line feed. Once it is given, begin_ equals end_
        // and further calls return nothing without reading the source again. A lone CR here still
        // counts as an empty line.
        ended_ = true;
        const char* last = buffer_.data() + begin_;
        std::size_t length = end_ - begin_;
        if (length == 0)
            return std::nullopt;
        begin_ = end_;
        ++number_;
        if (last[length - 1] == '\r')
            --length;
        if (length > MaxLength)
            throw LineTooLong(number_);
        return std::string_view(last, length);
    }
}

// The mark may come in reads of a byte or two.
void InputLines::skipByteOrderMark()
{
    static constexpr std::string_view Mark = "\xef\xbb\xbf";
    while (end_ - begin_ < Mark.size() && !ended_)
        ended_ = !refill();
    if (std::string_view(buffer_.data() + begin_, end_ - begin_).starts_with(Mark))
        begin_ += Mark.size();
}

// Moves the start of an unfinished line to the front and reads after it.
bool InputLines::refill()
{
    const std::size_t kept = end_ - begin_;
    // The kept bytes may overlap their new place, hence memmove. This overwrites the line given
    // before, which is why a line is valid only until the next call.
    std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    begin_ = 0;
    end_ = kept;
    const std::size_t count = source_.read(buffer_.data() + end_, buffer_.size() - end_);
    end_ += count;
    return count > 0;
}

} // namespace tempirel::commandline
