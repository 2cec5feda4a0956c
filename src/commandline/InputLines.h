#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "Message.h"

namespace tempirel::commandline {

// Bytes from standard input, or from a string in the tests.
class ByteSource {
public:
    // Fills up to `size` bytes; 0 at the end. Raises base::Exception when
    // the input cannot be read.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;

protected:
    ~ByteSource() = default;
};

class FileDescriptorSource final : public ByteSource {
public:
    // A read error is told in English or Portuguese, the run's language.
    FileDescriptorSource(int descriptor, bool english) : descriptor_(descriptor), english_(english) {}
    std::size_t read(char* buffer, std::size_t size) override;

private:
    int descriptor_;
    bool english_;
};

class StringSource final : public ByteSource {
public:
    explicit StringSource(std::string_view text) : text_(text) {}
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string_view text_;
};

// A line longer than InputLines::MaxLength, with its number.
class LineTooLong : public MessageError {
public:
    explicit LineTooLong(std::size_t number);
};

// The lines of an input, read through one fixed buffer: memory stays the
// same whatever the input's length. A line ends at LF; a CR before it is
// not part of the line, and neither is a last line's missing LF. A UTF-8
// byte-order mark at the very start, as Windows editors and spreadsheets'
// "CSV UTF-8" write it, is not part of the first line.
class InputLines {
public:
    static constexpr std::size_t MaxLength = 1024;

    explicit InputLines(ByteSource& source) : source_(source) {}

    // The next line, valid until the next call; nothing at the end. Raises
    // LineTooLong for a line over MaxLength bytes.
    std::optional<std::string_view> next();
    // The number of the line last given, from 1.
    std::size_t number() const { return number_; }

private:
    bool refill();
    void skipByteOrderMark();

    ByteSource& source_;
    std::array<char, 1 << 16> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    std::size_t number_ = 0;
    bool ended_ = false;
    bool started_ = false;
};

} // namespace tempirel::commandline
