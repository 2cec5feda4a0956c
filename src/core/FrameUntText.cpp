// The text side of the time code unit: reading a time code text piece by
// piece and writing a time code as text.

#include <array>
#include <cstring>
#include <string>

#include "DigitPairs.h"
#include "FrameUnt.h"
#include "MessageDialog.h"
#include "IntegerText.h"
#include "Utf8Chars.h"

namespace tempirel::core {

namespace {

using detail::TimeCodeLength;

bool isAsciiPrefix(std::string_view text)
{
    if (text.size() < TimeCodeLength)
        return false;
    unsigned char bits = 0;
    for (std::size_t i = 0; i < TimeCodeLength; ++i)
        bits |= static_cast<unsigned char>(text[i]);
    return bits < 0x80;
}

// The pieces of the hours, minutes, seconds and frames: the characters at
// positions 1-2, 4-5, 7-8 and 10-11, whatever bytes each character takes.
std::array<std::string_view, 4> splitPieces(std::string_view text)
{
    if (isAsciiPrefix(text))
        return {text.substr(0, 2), text.substr(3, 2), text.substr(6, 2), text.substr(9, 2)};

    std::array<std::size_t, TimeCodeLength + 1> start{}; // byte offset of each character
    std::size_t chars = 0, pos = 0;
    while (chars < TimeCodeLength && pos < text.size()) {
        start[chars++] = pos;
        pos += utf8CharLength(text, pos);
    }
    for (; chars <= TimeCodeLength; ++chars)
        start[chars] = pos; // a short text gives short or empty pieces
    const auto piece = [&](std::size_t first) { return text.substr(start[first], start[first + 2] - start[first]); };
    return {piece(0), piece(3), piece(6), piece(9)};
}

} // namespace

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

// Each field stored before the next piece is read, since a piece may show
// a message.
void detail::readTimeCodePieceByPiece(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog)
{
    const auto pieces = splitPieces(text);
    timeCode.Hours = StrToIntOrZero(pieces[0], dialog);
    timeCode.Minutes = StrToIntOrZero(pieces[1], dialog);
    timeCode.Seconds = StrToIntOrZero(pieces[2], dialog);
    timeCode.Frames = StrToIntOrZero(pieces[3], dialog);
}

namespace {

using detail::TimeCodeSeparators;

// The tens of a magnitude followed by its units is its decimal text with at
// least two digits: 5 gives 05, 123 gives 123.
char* writeTensAndUnits(char* out, std::uint32_t magnitude)
{
    if (magnitude < 100) {
        std::memcpy(out, digitPair(magnitude), 2);
        return out + 2;
    }
    return writeDigits(out, magnitude);
}

// Tens and units of a negative field, each with its own sign: -15 gives
// -1-5, -5 gives 0-5, -120 gives -120.
char* writeSignedTensAndUnits(char* out, std::uint32_t magnitude)
{
    const std::uint32_t tens = magnitude / 10u, units = magnitude % 10u;
    if (tens == 0) {
        *out++ = '0';
    } else {
        *out++ = '-';
        out = writeDigits(out, tens);
    }
    if (units != 0)
        *out++ = '-';
    *out++ = static_cast<char>('0' + units);
    return out;
}

} // namespace

// A negative duration is written as "-" and its magnitude; one with fields
// of both signs field by field. The fields are read one by one: they were
// often just stored one by one, and one wide load of all four would wait for
// those stores. The test is isNegativeDuration's, written out on the fields
// already read: a call to it compiles to other code here, and this writer's
// speed was measured as it is.
char* detail::writeAnyTimeCodeFields(char* out, const TTimeCode& timeCode) noexcept
{
    const std::int32_t hours = timeCode.Hours, minutes = timeCode.Minutes, seconds = timeCode.Seconds,
                       frames = timeCode.Frames;
    const bool anyNegative = (hours | minutes | seconds | frames) < 0;
    const bool anyPositive = hours > 0 || minutes > 0 || seconds > 0 || frames > 0;
    const bool signAndMagnitude = anyNegative && !anyPositive;

    const auto writeField = [signAndMagnitude](char* at, std::int32_t field) {
        return signAndMagnitude || field >= 0 ? writeTensAndUnits(at, magnitudeOf(field))
                                              : writeSignedTensAndUnits(at, magnitudeOf(field));
    };
    if (signAndMagnitude)
        *out++ = '-';
    out = writeField(out, hours);
    *out++ = TimeCodeSeparators[0];
    out = writeField(out, minutes);
    *out++ = TimeCodeSeparators[1];
    out = writeField(out, seconds);
    *out++ = TimeCodeSeparators[2];
    return writeField(out, frames);
}

} // namespace tempirel::core
