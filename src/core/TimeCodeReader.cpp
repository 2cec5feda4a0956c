// A time code's text in its written, pasted and partly empty forms.

#include "TimeCodeReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "TextCharacters.h"
#include "TimeCodeForms.h"

namespace tempirel::core {

namespace {

bool isDigit(char c) noexcept { return isDecimalDigit(static_cast<unsigned char>(c)); }

// A field's text as shown: the separators of one of the window's layouts
// in place (the field shows either), a digit or the empty mark in each digit
// position.
bool readShownText(std::string_view text, TimeCodePieces& read) noexcept
{
    if (text.size() != static_cast<std::size_t>(TimeCodeLength))
        return false;
    for (int i = 0; i < TimeCodeLength; ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        if (isTimeCodeDigitPosition(i) && !isDigit(c) && c != TimeCodeEmptyMark)
            return false;
    }
    const auto hasSeparatorsOf = [text](const TimeCodeLayout& layout) {
        for (int i = 0; i < TimeCodeLength; ++i)
            if (!isTimeCodeDigitPosition(i) && text[static_cast<std::size_t>(i)] != timeCodeSeparatorAt(i, layout))
                return false;
        return true;
    };
    read.semicolonFrames = hasSeparatorsOf(WindowDropFrameLayout);
    if (!read.semicolonFrames && !hasSeparatorsOf(WindowLayout))
        return false;
    for (int field = 0; field < TimeCodeFieldCount; ++field)
        read.pieces[static_cast<std::size_t>(field)] =
            text.substr(static_cast<std::size_t>(timeCodePieceStart(field)), TimeCodePieceLength);
    read.partlyEmpty = text.find(TimeCodeEmptyMark) != std::string_view::npos;
    return true;
}

// A piece's value as its digits are read: exact up to 2147483647, and
// Above for any value past it, however many digits follow.
constexpr std::uint64_t Above = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1;

// The digits from `at` on, up to the first other byte; their value in
// `value`.
const char* readDigits(const char* at, const char* end, std::uint64_t& value) noexcept
{
    value = 0;
    for (; at != end; ++at) {
        const unsigned digit = decimalDigitValue(*at);
        if (digit > 9)
            break;
        value = std::min(value * 10 + digit, Above);
    }
    return at;
}

// Two digits, or more as the writer writes them: with no 0 first.
bool isWrittenPiece(std::string_view piece, bool longAllowed) noexcept
{
    return piece.size() == 2 || (longAllowed && piece.size() > 2 && piece.front() != '0');
}

// [-]HH<s>MM<s>SS<s>FF with the separators of a written layout.
bool readWrittenText(std::string_view text, TimeCodePieces& read) noexcept
{
    read.negative = text.starts_with('-');
    const char* at = text.data() + (read.negative ? 1 : 0);
    const char* const end = text.data() + text.size();
    std::array<std::uint64_t, TimeCodeFieldCount> values{};
    TimeCodeLayout layout{};
    for (std::size_t field = 0;; ++field) {
        const char* const start = at;
        at = readDigits(at, end, values[field]);
        const std::string_view piece(start, static_cast<std::size_t>(at - start));
        const bool longAllowed = field == 0 || field + 1 == values.size(); // hours and frames
        if (!isWrittenPiece(piece, longAllowed))
            return false;
        read.pieces[field] = piece;
        if (field + 1 == values.size())
            break;
        if (at == end)
            return false;
        layout.separators[field] = *at++;
    }
    if (at != end || std::none_of(std::begin(TimeCodeForms), std::end(TimeCodeForms), [&layout](const auto& form) {
            return form.layout.separators == layout.separators || form.dropFrameLayout.separators == layout.separators;
        }))
        return false;
    read.semicolonFrames = layout.separators.back() == ';';
    read.valued = std::all_of(values.begin(), values.end(), [](std::uint64_t value) { return value < Above; });
    read.fields = {static_cast<std::int32_t>(values[0]), static_cast<std::int32_t>(values[1]),
                   static_cast<std::int32_t>(values[2]), static_cast<std::int32_t>(values[3])};
    return true;
}

// isPastedSeparator for each byte, looked up rather than tested range by
// range: 1 for a separator, 0 for any other byte.
constexpr std::array<unsigned char, 256> PastedSeparators = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = isPastedSeparator(static_cast<char>(byte)) ? 1 : 0;
    return table;
}();

// The two digits at `at`, their value in `value`.
bool readPair(const char* at, std::int32_t& value) noexcept
{
    const unsigned tens = decimalDigitValue(at[0]);
    const unsigned units = decimalDigitValue(at[1]);
    value = static_cast<std::int32_t>(tens * 10 + units);
    return tens <= 9 && units <= 9;
}

// Four pairs of digits from `begin`, at most one separator between pairs,
// and nothing but blanks after them.
bool readPastedText(const char* const begin, const char* const end, TimeCodePieces& read) noexcept
{
    // Eight digits at least: the first three pairs and the two separators
    // between them lie within the first eight bytes, so that only the last
    // separator and the last pair are looked for against the end.
    if (end - begin < 8)
        return false;
    TTimeCode& fields = read.fields;
    const char* const hours = begin;
    if (!readPair(hours, fields.Hours))
        return false;
    const char* const minutes = hours + 2 + PastedSeparators[static_cast<unsigned char>(hours[2])];
    if (!readPair(minutes, fields.Minutes))
        return false;
    const char* const seconds = minutes + 2 + PastedSeparators[static_cast<unsigned char>(minutes[2])];
    if (!readPair(seconds, fields.Seconds))
        return false;
    const char* frames = seconds + 2;
    if (frames != end)
        frames += PastedSeparators[static_cast<unsigned char>(*frames)];
    if (end - frames < 2 || !readPair(frames, fields.Frames))
        return false;
    const char* at = frames + 2;
    while (at != end && isBlank(*at))
        ++at;
    if (at != end)
        return false;
    read.pieces = {std::string_view(hours, 2), std::string_view(minutes, 2), std::string_view(seconds, 2),
                   std::string_view(frames, 2)};
    read.negative = false;
    // Before the frames stands their separator, if any, or a digit.
    read.semicolonFrames = frames[-1] == ';';
    read.partlyEmpty = false;
    read.valued = true;
    return true;
}

// The forms other than the pasted one, in a text without blanks around it.
// Rare in a list: kept out of the way of the pasted form's reading.
[[gnu::cold, gnu::noinline]] bool readOtherForms(std::string_view text, TimeCodePieces& read) noexcept
{
    read = TimeCodePieces{};
    // A partly empty text is taken only in the field's own shape, so that no
    // other spelling gains empty positions.
    return text.find(TimeCodeEmptyMark) != std::string_view::npos ? readShownText(text, read)
                                                                  : readWrittenText(text, read);
}

} // namespace

bool readTimeCodeText(std::string_view text, TimeCodePieces& read) noexcept
{
    const char* begin = text.data();
    const char* const end = begin + text.size();
    while (begin != end && isBlank(*begin))
        ++begin;
    // The pasted form first: it is the usual one, and where it and the
    // written form both take a text they read the same pieces. It looks at
    // the blanks after it itself; the others are given the text without
    // them.
    return readPastedText(begin, end, read) ||
           readOtherForms(withoutBlanks(std::string_view(begin, static_cast<std::size_t>(end - begin))), read);
}

std::optional<TimeCodePieces> readTimeCodeText(std::string_view text) noexcept
{
    std::optional<TimeCodePieces> read(std::in_place);
    if (!readTimeCodeText(text, *read))
        read.reset();
    return read;
}

bool piecesValue(const TimeCodePieces& read, TTimeCode& fields) noexcept
{
    const TTimeCode* const value = piecesValue(read);
    if (value)
        fields = *value;
    return value != nullptr;
}

} // namespace tempirel::core
