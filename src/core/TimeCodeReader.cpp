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

// The digits at the start of `text`.
std::string_view leadingDigits(std::string_view text) noexcept
{
    return text.substr(0, static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), isDigit) - text.begin()));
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
    if (read.negative)
        text.remove_prefix(1);
    TimeCodeLayout layout{};
    for (std::size_t field = 0; field < read.pieces.size(); ++field) {
        const std::string_view piece = leadingDigits(text);
        const bool longAllowed = field == 0 || field == read.pieces.size() - 1; // hours and frames
        if (!isWrittenPiece(piece, longAllowed))
            return false;
        read.pieces[field] = piece;
        text.remove_prefix(piece.size());
        if (field + 1 == read.pieces.size())
            break;
        if (text.empty())
            return false;
        layout.separators[field] = text.front();
        text.remove_prefix(1);
    }
    read.semicolonFrames = layout.separators.back() == ';';
    return text.empty() && std::any_of(std::begin(TimeCodeForms), std::end(TimeCodeForms), [&layout](const auto& form) {
               return form.layout.separators == layout.separators ||
                      form.dropFrameLayout.separators == layout.separators;
           });
}

// Four pairs of digits, at most one separator between pairs.
bool readPastedText(std::string_view text, TimeCodePieces& read) noexcept
{
    const char* at = text.data();
    const char* const end = at + text.size();
    char separator = '\0';
    for (std::size_t pair = 0;; ++pair) {
        if (end - at < 2 || !isDigit(at[0]) || !isDigit(at[1]))
            return false;
        read.pieces[pair] = std::string_view(at, 2);
        at += 2;
        if (pair + 1 == read.pieces.size())
            break;
        // The empty mark is for the field's own text only.
        separator = at != end && isPastedSeparator(*at) && *at != TimeCodeEmptyMark ? *at++ : '\0';
    }
    read.semicolonFrames = separator == ';';
    return at == end;
}

} // namespace

std::optional<TimeCodePieces> readTimeCodeText(std::string_view text) noexcept
{
    text = withoutBlanks(text);

    // Filled in place and returned by name: --sum reads millions of lines.
    std::optional<TimeCodePieces> read(std::in_place);
    // The pasted form first: it is the usual one, and where it and the
    // written form both take a text they read the same pieces. A partly
    // empty text is taken only in the field's own shape, so that no other
    // spelling gains empty positions.
    bool taken = readPastedText(text, *read);
    if (!taken) {
        *read = TimeCodePieces{};
        taken = text.find(TimeCodeEmptyMark) != std::string_view::npos ? readShownText(text, *read)
                                                                       : readWrittenText(text, *read);
    }
    if (!taken)
        read.reset();
    return read;
}

namespace {

// The value of a piece of more than two decimal digits.
bool longDigitsValue(std::string_view digits, std::int32_t& field) noexcept
{
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return false;
    }
    field = static_cast<std::int32_t>(value);
    return true;
}

// The value of a piece of decimal digits, two or more.
bool digitsValue(std::string_view digits, std::int32_t& field) noexcept
{
    if (digits.size() != 2)
        return longDigitsValue(digits, field);
    field = twoDigitsValue(digits);
    return true;
}

} // namespace

bool piecesValue(const TimeCodePieces& read, TTimeCode& fields) noexcept
{
    // Every piece of a text that is not partly empty is digits.
    if (read.partlyEmpty)
        return false;
    const std::array<std::string_view, TimeCodeFieldCount>& pieces = read.pieces;
    if (pieces[0].size() == 2 && pieces[1].size() == 2 && pieces[2].size() == 2 && pieces[3].size() == 2) {
        // The usual text, two digits a piece, with one test of their lengths.
        fields.Hours = twoDigitsValue(pieces[0]);
        fields.Minutes = twoDigitsValue(pieces[1]);
        fields.Seconds = twoDigitsValue(pieces[2]);
        fields.Frames = twoDigitsValue(pieces[3]);
        return true;
    }
    return digitsValue(read.pieces[0], fields.Hours) && digitsValue(read.pieces[1], fields.Minutes) &&
           digitsValue(read.pieces[2], fields.Seconds) && digitsValue(read.pieces[3], fields.Frames);
}

} // namespace tempirel::core
