// The text side of the time code unit: reading a time code text piece by
// piece and writing a time code as text.

#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "DigitPairs.h"
#include "FrameUnt.h"
#include "MessageDialog.h"
#include "IntegerText.h"
#include "Utf8Chars.h"

namespace tempirel::core {

namespace {

constexpr std::size_t TimeCodeLength = 11;

bool isAsciiPrefix(std::string_view text)
{
    if (text.size() < TimeCodeLength)
        return false;
    unsigned char bits = 0;
    for (std::size_t i = 0; i < TimeCodeLength; ++i)
        bits |= static_cast<unsigned char>(text[i]);
    return bits < 0x80;
}

// Eight bytes of text with the first in the lowest bits, whatever the
// machine's byte order.
std::uint64_t eightBytes(const char* p)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    return bytes;
}

constexpr std::uint64_t EachByte = 0x0101010101010101u;
// "DD?DD?DD": the bytes where a digit must stand.
constexpr std::uint64_t DigitBytes = 0xFFFF00FFFF00FFFFu;

// Reads the three pairs of eight bytes "DD?DD?DD", all eight in one go: a
// digit where D stands and any single-byte character where "?" stands. The
// pairs' values (0 to 99) come out in bytes 0, 3 and 6 of `pairs`.
bool readThreePairs(std::uint64_t bytes, std::uint64_t& pairs)
{
    // With every byte below 0x80, no addition below carries into the next
    // byte: a digit becomes 0 to 9, and only a value of 10 or more reaches
    // 0x80 when 0x76 is added.
    const std::uint64_t values = bytes ^ (EachByte * '0');
    const std::uint64_t tenOrMore = (values + EachByte * (0x80 - 10)) & DigitBytes;
    if ((bytes | tenOrMore) & (EachByte * 0x80))
        return false;
    // Each digit times ten plus the digit after it; at most 99, so no byte
    // carries.
    const std::uint64_t digits = values & DigitBytes;
    pairs = digits * 10 + (digits >> 8);
    return true;
}

// The usual text, eight digits in their places and single-byte separators
// (so that byte and character positions agree), read without a message:
// bytes 0 to 7 give the hours, minutes and seconds, bytes 3 to 10 the
// frames.
bool readPlainTimeCode(std::string_view text, TTimeCode& timeCode)
{
    std::uint64_t front, back;
    if (text.size() < TimeCodeLength || !readThreePairs(eightBytes(text.data()), front) ||
        !readThreePairs(eightBytes(text.data() + 3), back))
        return false;
    timeCode.Hours = static_cast<std::int32_t>(front & 0xFF);
    timeCode.Minutes = static_cast<std::int32_t>(front >> 24 & 0xFF);
    timeCode.Seconds = static_cast<std::int32_t>(front >> 48 & 0xFF);
    timeCode.Frames = static_cast<std::int32_t>(back >> 48 & 0xFF);
    return true;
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

namespace {

// Any other text: piece by piece, each field stored before the next piece
// is read, since a piece may show a message. Kept out of line, so that the
// usual text is read without this path's stack frame.
[[gnu::noinline]] void readPieceByPiece(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog)
{
    const auto pieces = splitPieces(text);
    timeCode.Hours = StrToIntOrZero(pieces[0], dialog);
    timeCode.Minutes = StrToIntOrZero(pieces[1], dialog);
    timeCode.Seconds = StrToIntOrZero(pieces[2], dialog);
    timeCode.Frames = StrToIntOrZero(pieces[3], dialog);
}

} // namespace

void TextToTimeCode(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog)
{
    if (!readPlainTimeCode(text, timeCode))
        readPieceByPiece(text, timeCode, dialog);
}

namespace {

constexpr char Separators[] = {':', '\'', '"'};

bool fitsTwoDigits(const TTimeCode& timeCode)
{
    const auto twoDigits = [](std::int32_t field) { return static_cast<std::uint32_t>(field) <= 99u; };
    return twoDigits(timeCode.Hours) && twoDigits(timeCode.Minutes) && twoDigits(timeCode.Seconds) &&
           twoDigits(timeCode.Frames);
}

// The usual case, every field from 0 to 99: two digits each.
char* writeTwoDigitFields(char* out, const TTimeCode& timeCode)
{
    std::memcpy(out, digitPair(static_cast<std::uint32_t>(timeCode.Hours)), 2);
    out[2] = Separators[0];
    std::memcpy(out + 3, digitPair(static_cast<std::uint32_t>(timeCode.Minutes)), 2);
    out[5] = Separators[1];
    std::memcpy(out + 6, digitPair(static_cast<std::uint32_t>(timeCode.Seconds)), 2);
    out[8] = Separators[2];
    std::memcpy(out + 9, digitPair(static_cast<std::uint32_t>(timeCode.Frames)), 2);
    return out + TimeCodeLength;
}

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

// Any other time code. One whose fields are all zero or negative is written
// as "-" and its magnitude; one with fields of both signs field by field.
// The fields are read one by one: they were often just stored one by one,
// and one wide load of all four would wait for those stores.
char* writeAnyFields(char* out, const TTimeCode& timeCode)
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
    *out++ = Separators[0];
    out = writeField(out, minutes);
    *out++ = Separators[1];
    out = writeField(out, seconds);
    *out++ = Separators[2];
    return writeField(out, frames);
}

} // namespace

TimeCodeText::TimeCodeText(const TTimeCode& timeCode) noexcept
{
    const char* const end = fitsTwoDigits(timeCode) ? writeTwoDigitFields(buffer_, timeCode)
                                                    : writeAnyFields(buffer_, timeCode);
    length_ = static_cast<unsigned char>(end - buffer_);
}

} // namespace tempirel::core
