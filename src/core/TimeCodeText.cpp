// The window's time code text, both ways, and the tolerant reading of one
// piece.

#include <algorithm>
#include <array>
#include <cstddef>

#include "FrameUnt.h"
#include "IntegerText.h"
#include "TextCharacters.h"
#include "TimeCodeLayout.h"
#include "TimeCodeWriter.h"
#include "Utf8Chars.h"

namespace tempirel::core {

namespace {

bool isAscii(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::array<std::string_view, TimeCodeFieldCount> fieldPieces(std::string_view text)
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

void TextToTimeCode(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog)
{
    piecesToTimeCode(fieldPieces(text), timeCode, dialog);
}

void piecesToTimeCode(std::span<const std::string_view, TimeCodeFieldCount> pieces, TTimeCode& timeCode,
                      base::MessageDialog& dialog)
{
    // A piece of two digits, the usual one, is their value: StrToIntOrZero
    // would give the same, at the cost of a call.
    const auto read = [&dialog](std::string_view piece) {
        if (piece.size() == 2 && isDecimalDigit(static_cast<unsigned char>(piece[0])) &&
            isDecimalDigit(static_cast<unsigned char>(piece[1])))
            return twoDigitsValue(piece);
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

TimeCodeText::TimeCodeText(const TTimeCode& timeCode) noexcept : TimeCodeText(timeCode, WindowLayout) {}

TimeCodeText::TimeCodeText(const TTimeCode& timeCode, const TimeCodeLayout& layout) noexcept
{
    static_assert(sizeof buffer_ >= TimeCodeTextCapacity);
    // A negative duration is written as its sign and then its magnitude.
    length_ =
        static_cast<unsigned char>(writeTimeCode(buffer_, timeCode, isNegativeDuration(timeCode), layout) - buffer_);
}

} // namespace tempirel::core
