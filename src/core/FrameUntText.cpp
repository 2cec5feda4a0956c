// The text side of the time code unit: reading a time code text piece by
// piece and writing a time code as text.

#include <array>
#include <algorithm>
#include <cstring>

#include "DigitPairs.h"
#include "FrameUnt.h"
#include "MessageDialog.h"
#include "IntegerText.h"
#include "Utf8Chars.h"

namespace tempirel::core {

namespace {

constexpr std::size_t TimeCodeLength = 11;

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isAsciiPrefix(std::string_view text)
{
    if (text.size() < TimeCodeLength)
        return false;
    unsigned char bits = 0;
    for (std::size_t i = 0; i < TimeCodeLength; ++i)
        bits |= static_cast<unsigned char>(text[i]);
    return bits < 0x80;
}

constexpr std::int32_t pairValue(const char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); }

// The usual text, eight digits in their places and single-byte separators
// (so that byte and character positions agree), read without a message.
bool readPlainTimeCode(std::string_view text, TTimeCode& timeCode)
{
    if (text.size() < TimeCodeLength)
        return false;
    const char* p = text.data();
    const auto singleByte = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (!(isDigit(p[0]) && isDigit(p[1]) && singleByte(p[2]) && isDigit(p[3]) && isDigit(p[4]) &&
          singleByte(p[5]) && isDigit(p[6]) && isDigit(p[7]) && singleByte(p[8]) && isDigit(p[9]) &&
          isDigit(p[10])))
        return false;
    timeCode.Hours = pairValue(p);
    timeCode.Minutes = pairValue(p + 3);
    timeCode.Seconds = pairValue(p + 6);
    timeCode.Frames = pairValue(p + 9);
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
    if (const auto value = tryTextToInteger(text))
        return *value;
    std::string message;
    message.reserve(text.size() + 96);
    message.append("A seqüência \"")
        .append(text)
        .append("\" não é um valor inteiro válido. O valor considerado foi zero.");
    dialog.showMessage(message);
    return 0;
}

namespace {

// Any other text: piece by piece, each field stored before the next piece
// is read, since a piece may show a message.
void readPieceByPiece(std::string_view text, TTimeCode& timeCode, base::MessageDialog& dialog)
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

// Longest text: four fields of "-214748364-8" and three separators.
constexpr std::size_t MaxTimeCodeText = 4 * 12 + 3;

constexpr std::array<char, 3> Separators{':', '\'', '"'};

char* append(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

// Tens and units of a signed field, each with its own sign: -15 gives -1-5.
char* appendTensAndUnits(char* out, std::int32_t value)
{
    out = append(out, DecimalText(value / 10).view());
    return append(out, DecimalText(value % 10).view());
}

// Tens and units of a magnitude up to 2147483648: 5 gives 05, 123 gives 123.
char* appendMagnitude(char* out, std::uint32_t magnitude)
{
    out = append(out, DecimalText(static_cast<std::int32_t>(magnitude / 10u)).view());
    *out++ = static_cast<char>('0' + magnitude % 10u);
    return out;
}

std::uint32_t magnitude(std::int32_t value)
{
    return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
}

// The usual case, every field from 0 to 99: two digits each.
std::string twoDigitText(const TTimeCode& timeCode)
{
    char text[TimeCodeLength];
    std::memcpy(text, digitPair(static_cast<std::uint32_t>(timeCode.Hours)), 2);
    text[2] = Separators[0];
    std::memcpy(text + 3, digitPair(static_cast<std::uint32_t>(timeCode.Minutes)), 2);
    text[5] = Separators[1];
    std::memcpy(text + 6, digitPair(static_cast<std::uint32_t>(timeCode.Seconds)), 2);
    text[8] = Separators[2];
    std::memcpy(text + 9, digitPair(static_cast<std::uint32_t>(timeCode.Frames)), 2);
    return std::string(text, TimeCodeLength);
}

} // namespace

std::string TimeCodeToText(const TTimeCode& timeCode)
{
    const auto twoDigits = [](std::int32_t field) { return static_cast<std::uint32_t>(field) <= 99u; };
    if (twoDigits(timeCode.Hours) && twoDigits(timeCode.Minutes) && twoDigits(timeCode.Seconds) &&
        twoDigits(timeCode.Frames))
        return twoDigitText(timeCode);

    const std::array<std::int32_t, 4> fields{timeCode.Hours, timeCode.Minutes, timeCode.Seconds,
                                             timeCode.Frames};
    bool anyNegative = false, anyPositive = false;
    for (const std::int32_t field : fields) {
        anyNegative |= field < 0;
        anyPositive |= field > 0;
    }

    const bool signAndMagnitude = anyNegative && !anyPositive;
    char buffer[MaxTimeCodeText];
    char* out = buffer;
    if (signAndMagnitude)
        *out++ = '-';
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            *out++ = Separators[i - 1];
        out = signAndMagnitude ? appendMagnitude(out, magnitude(fields[i]))
                               : appendTensAndUnits(out, fields[i]);
    }
    return std::string(buffer, out);
}

} // namespace tempirel::core
