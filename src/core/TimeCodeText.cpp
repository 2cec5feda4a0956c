// Time code and text, both ways, and the tolerant reading of one piece.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "FrameUnt.h"
#include "IntegerText.h"
#include "TimeCodeLayout.h"
#include "Utf8Chars.h"

namespace tempirel::core {

namespace {

bool isAscii(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isDecimalDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The pieces of the fields, hours first: the characters at each piece's
// positions, whatever bytes each character takes. A text that ends early
// gives short or empty pieces.
std::array<std::string_view, TimeCodeFieldCount> splitPieces(std::string_view text)
{
    std::array<std::string_view, TimeCodeFieldCount> pieces;
    // The usual text, ASCII, has one byte a character.
    if (text.size() >= TimeCodeLength && isAscii(text.substr(0, TimeCodeLength))) {
        for (int field = 0; field < TimeCodeFieldCount; ++field)
            pieces[field] = text.substr(timeCodePieceStart(field), TimeCodePieceLength);
        return pieces;
    }
    // Where each character starts, and where the last one ends.
    std::array<std::size_t, TimeCodeLength + 1> starts;
    std::size_t pos = 0;
    for (std::size_t& start : starts) {
        start = pos;
        if (pos < text.size())
            pos += utf8CharLength(text, pos);
    }
    for (int field = 0; field < TimeCodeFieldCount; ++field) {
        const int first = timeCodePieceStart(field);
        pieces[field] = text.substr(starts[first], starts[first + TimeCodePieceLength] - starts[first]);
    }
    return pieces;
}

// One field as the decimal text of its tens (value div 10) followed by that
// of its units (value rem 10), both truncating toward zero; in a negative
// duration, its magnitude. For a value of 0 or more that is its own digits,
// at least two: 7 gives 07, 123 gives 123. A negative field's tens and units
// each carry the sign: -15 gives -1-5, -5 gives 0-5, -10 gives -10.
char* writeField(char* out, char* end, std::int32_t field, bool negativeDuration) noexcept
{
    if (negativeDuration || field >= 0) {
        // Taken on the unsigned value, so that -2147483648 has a magnitude.
        const std::uint32_t value =
            negativeDuration ? 0u - static_cast<std::uint32_t>(field) : static_cast<std::uint32_t>(field);
        if (value < 10)
            *out++ = '0';
        return std::to_chars(out, end, value).ptr;
    }
    out = std::to_chars(out, end, field / 10).ptr;
    return std::to_chars(out, end, field % 10).ptr;
}

} // namespace

void TextToTimeCode(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog)
{
    const auto pieces = splitPieces(text);
    // A piece of two digits, the usual one, is their value: StrToIntOrZero
    // would give the same, at the cost of a call.
    const auto read = [&dialog](std::string_view piece) {
        if (piece.size() == 2 && isDecimalDigit(piece[0]) && isDecimalDigit(piece[1]))
            return (piece[0] - '0') * 10 + (piece[1] - '0');
        return StrToIntOrZero(piece, dialog);
    };
    // Each field is stored before the next piece is read: a piece may show a
    // message, and an error raised there leaves the later fields as they were.
    timeCode.Hours = read(pieces[0]);
    timeCode.Minutes = read(pieces[1]);
    timeCode.Seconds = read(pieces[2]);
    timeCode.Frames = read(pieces[3]);
}

std::int32_t StrToIntOrZero(std::string_view text, base::MessageDialog& dialog)
{
    if (text.empty() || text == " ")
        return 0;
    if (std::int32_t value; tryTextToInteger(text, value))
        return value;
    dialog.showMessage(notANumberMessage(text));
    return 0;
}

std::string notANumberMessage(std::string_view piece)
{
    std::string message;
    message.reserve(NotANumberBefore.size() + piece.size() + NotANumberAfter.size());
    message.append(NotANumberBefore).append(piece).append(NotANumberAfter);
    return message;
}

std::optional<std::string_view> notANumberPiece(std::string_view message) noexcept
{
    if (message.size() < NotANumberBefore.size() + NotANumberAfter.size() || !message.starts_with(NotANumberBefore) ||
        !message.ends_with(NotANumberAfter))
        return std::nullopt;
    message.remove_prefix(NotANumberBefore.size());
    message.remove_suffix(NotANumberAfter.size());
    return message;
}

TimeCodeText::TimeCodeText(const TTimeCode& timeCode) noexcept
{
    // The fields are read one by one: a wide load of all four would wait for
    // the stores of FramesToTimeCode, which has just written them one by one.
    const std::int32_t hours = timeCode.Hours, minutes = timeCode.Minutes, seconds = timeCode.Seconds,
                       frames = timeCode.Frames;
    // A negative duration is written as its sign and then its magnitude.
    const bool negativeDuration = isNegativeDuration(timeCode);

    char* out = buffer_;
    char* const end = buffer_ + sizeof buffer_;
    if (negativeDuration)
        *out++ = '-';
    out = writeField(out, end, hours, negativeDuration);
    *out++ = TimeCodeSeparators[0];
    out = writeField(out, end, minutes, negativeDuration);
    *out++ = TimeCodeSeparators[1];
    out = writeField(out, end, seconds, negativeDuration);
    *out++ = TimeCodeSeparators[2];
    out = writeField(out, end, frames, negativeDuration);
    length_ = static_cast<unsigned char>(out - buffer_);
}

} // namespace tempirel::core
