// A time code's text in its written, pasted and partly empty forms.

#include "TimeCodeReader.h"

#include <algorithm>
#include <cstddef>

#include "IntegerText.h"

namespace tempirel::core {

namespace {

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

bool isBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// A field's text as shown: the window's separators in place, a digit or the
// empty mark in each digit position.
std::optional<TimeCodePieces> readShownText(std::string_view text) noexcept
{
    if (text.size() != static_cast<std::size_t>(TimeCodeLength))
        return std::nullopt;
    for (int i = 0; i < TimeCodeLength; ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        if (isTimeCodeDigitPosition(i) ? !isDigit(c) && c != TimeCodeEmptyMark : c != timeCodeSeparatorAt(i))
            return std::nullopt;
    }
    TimeCodePieces read;
    for (int field = 0; field < TimeCodeFieldCount; ++field)
        read.pieces[static_cast<std::size_t>(field)] =
            text.substr(static_cast<std::size_t>(timeCodePieceStart(field)), TimeCodePieceLength);
    return read;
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
std::optional<TimeCodePieces> readWrittenText(std::string_view text) noexcept
{
    TimeCodePieces read;
    read.negative = text.starts_with('-');
    if (read.negative)
        text.remove_prefix(1);
    TimeCodeLayout layout{};
    for (std::size_t field = 0; field < read.pieces.size(); ++field) {
        const std::string_view piece = leadingDigits(text);
        const bool longAllowed = field == 0 || field == read.pieces.size() - 1; // hours and frames
        if (!isWrittenPiece(piece, longAllowed))
            return std::nullopt;
        read.pieces[field] = piece;
        text.remove_prefix(piece.size());
        if (field + 1 == read.pieces.size())
            break;
        if (text.empty())
            return std::nullopt;
        layout.separators[field] = text.front();
        text.remove_prefix(1);
    }
    if (!text.empty() ||
        std::none_of(std::begin(WrittenLayouts), std::end(WrittenLayouts),
                     [&layout](const TimeCodeLayout& written) { return written.separators == layout.separators; }))
        return std::nullopt;
    read.semicolonFrames = layout.separators.back() == ';';
    return read;
}

// Four pairs of digits, at most one separator between pairs.
std::optional<TimeCodePieces> readPastedText(std::string_view text) noexcept
{
    TimeCodePieces read;
    std::size_t at = 0;
    for (std::size_t pair = 0; pair < read.pieces.size(); ++pair) {
        const bool separated = pair > 0 && at < text.size() && isPastedSeparator(text[at]);
        if (separated)
            ++at;
        if (pair + 1 == read.pieces.size())
            read.semicolonFrames = separated && text[at - 1] == ';';
        if (text.size() - at < 2 || !isDigit(text[at]) || !isDigit(text[at + 1]))
            return std::nullopt;
        read.pieces[pair] = text.substr(at, 2);
        at += 2;
    }
    if (at != text.size())
        return std::nullopt;
    return read;
}

} // namespace

std::optional<TimeCodePieces> readTimeCodeText(std::string_view text) noexcept
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    // A partly empty text is taken only in the field's own shape, so that
    // no other spelling gains empty positions.
    if (text.find(TimeCodeEmptyMark) != std::string_view::npos)
        return readShownText(text);
    // The pasted form first: it is the usual one, and where both forms take
    // a text they read the same pieces.
    if (auto pasted = readPastedText(text))
        return pasted;
    return readWrittenText(text);
}

std::optional<TTimeCode> piecesValue(const TimeCodePieces& read) noexcept
{
    std::int32_t fields[TimeCodeFieldCount];
    for (std::size_t i = 0; i < read.pieces.size(); ++i) {
        const std::string_view piece = read.pieces[i];
        // Digits only: tryTextToInteger would also take blanks and signs.
        if (piece.empty() || !std::all_of(piece.begin(), piece.end(), isDigit) || !tryTextToInteger(piece, fields[i]))
            return std::nullopt;
    }
    return TTimeCode{fields[0], fields[1], fields[2], fields[3]};
}

} // namespace tempirel::core
