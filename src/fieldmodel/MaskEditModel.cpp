/*
 * Carries out the editing of a fixed eleven-character time code text. Input from typing, deleting,
 * pasting or assistive technology ends up writing single digit positions of text_, so the string
 * never changes length and the separators stay put. The caret and anchor define an inclusive
 * selection, which an edit first reduces to one position before it writes. Edits by the user set
 * changed_, while enter() copies text_ to restore_ and clears that flag, and escape() copies it
 * back. Refusals are reported only through the beep counter, which replace() compares before and
 * after its edit.
 */
#include "MaskEditModel.h"

#include <algorithm>

#include "TextCharacters.h"
#include "TimeCodeReader.h"
#include "Utf8Chars.h"

namespace tempirel::field {

namespace {

constexpr int LastDigit = MaskEditModel::Length - 1;

using core::isDecimalDigit;

// The bytes of the UTF-8 character at `at`, as the core splits characters;
// but a malformed one takes along the continuation bytes that follow, at
// most three, so that it is one refused keystroke rather than one a byte.
std::size_t characterLength(std::string_view text, std::size_t at) noexcept
{
    // A length of 1 on a byte of 0x80 or more is taken as malformed. For such a byte the loop
    // below adds bytes of the form 10xxxxxx, so a stray lead byte with two of them gives 3.
    std::size_t length = core::utf8CharLength(text, at);
    if (length > 1 || static_cast<unsigned char>(text[at]) < 0x80)
        return length;
    while (length < 4 && at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

} // namespace

MaskEditModel::MaskEditModel() noexcept : text_(InitialText), restore_(InitialText) {}

std::string MaskEditModel::readText() const
{
    std::string read = text_;
    std::replace(read.begin(), read.end(), EmptyMark, ' ');
    return read;
}

int MaskEditModel::selStart() const noexcept { return std::min(anchor_, caret_); }

int MaskEditModel::selLength() const noexcept
{
    // Both ends are included, hence the + 1: anchor 0 and caret 10 give 11 characters. With both
    // at End, the cap at Length makes the result 0.
    const int end = std::min(std::max(anchor_, caret_) + 1, Length);
    return std::max(end - selStart(), 0);
}

std::string MaskEditModel::selectedText() const
{
    return text_.substr(static_cast<std::size_t>(selStart()), static_cast<std::size_t>(selLength()));
}

bool MaskEditModel::isDigitPosition(int position) noexcept { return core::isTimeCodeDigitPosition(position); }

char MaskEditModel::separatorAt(int position) const noexcept { return core::timeCodeSeparatorAt(position, layout_); }

void MaskEditModel::setLayout(const core::TimeCodeLayout& layout) noexcept
{
    layout_ = layout;
    // Both strings are rewritten, or Escape would bring back the separators of the former layout.
    // changed_ is left alone, as new separators are no edit by the user.
    for (int i = 0; i < Length; ++i)
        if (const char separator = separatorAt(i))
            text_[static_cast<std::size_t>(i)] = restore_[static_cast<std::size_t>(i)] = separator;
}

int MaskEditModel::firstDigitFrom(int position) noexcept
{
    // Separators are stepped over to the right: 2 gives 3, 8 gives 9, and 11 stays 11.
    position = std::clamp(position, 0, End);
    while (position < End && !isDigitPosition(position))
        ++position;
    return position;
}

int MaskEditModel::previousDigit(int position) noexcept
{
    // The search starts one to the left: 3 passes the separator at 2 and gives 1, End gives 10,
    // and 0 gives -1, which callers must handle before indexing.
    position = std::min(position, End) - 1;
    while (position >= 0 && !isDigitPosition(position))
        --position;
    return position;
}

int MaskEditModel::firstEmptyPosition() const noexcept
{
    for (int i = 0; i < Length; ++i)
        if (text_[static_cast<std::size_t>(i)] == EmptyMark)
            return i;
    return -1;
}

void MaskEditModel::failCheck() noexcept
{
    const int empty = firstEmptyPosition();
    // In a complete text the caret and selection stay where they are, but the beep still counts.
    if (empty >= 0)
        collapse(empty);
    ++beeps_;
}

void MaskEditModel::setText(std::string_view text) noexcept
{
    std::size_t at = 0;
    int position = 0;
    // Text and field advance together, so a character that falls on a separator's position is used
    // up and dropped. "12:34" fills positions 0, 1, 3 and 4 and leaves the other four empty; text
    // beyond the eleventh position is ignored.
    while (position < Length) {
        char shown = EmptyMark;
        int width = 1;
        if (at < text.size()) {
            const std::size_t length = characterLength(text, at);
            if (isDecimalDigit(static_cast<unsigned char>(text[at])))
                shown = text[at];
            else if (length == 4)
                width = 2; // a surrogate pair in UTF-16
            at += length;
        }
        for (; width > 0 && position < Length; --width, ++position)
            if (isDigitPosition(position))
                text_[static_cast<std::size_t>(position)] = shown;
    }
    // Must follow the loop, since it takes the finished text as the one Escape restores.
    enter();
    collapse(0);
}

void MaskEditModel::enter() noexcept
{
    restore_ = text_; // same length: no allocation
    changed_ = false;
}

void MaskEditModel::enterByKeyboard() noexcept
{
    enter();
    selectAll();
}

void MaskEditModel::selectAll() noexcept
{
    // The caret on the last digit rather than at End, so that Shift+Left
    // takes one character off at once.
    anchor_ = 0;
    caret_ = LastDigit;
}

void MaskEditModel::collapse(int position) noexcept { anchor_ = caret_ = position; }

void MaskEditModel::placeCaret(int position, bool extend) noexcept
{
    caret_ = firstDigitFrom(position);
    if (!extend)
        anchor_ = caret_;
}

void MaskEditModel::move(CaretMove move, bool extend) noexcept
{
    if (extend) {
        // Both ends of the selection are included, so the caret stops on the
        // last digit rather than at End, where it would select nothing more.
        switch (move) {
        case CaretMove::Left: caret_ = std::max(previousDigit(caret_), 0); break;
        // From 1 the caret goes to 3. From 10 the next stop would be End, and the cap holds it at
        // 10; a caret already at End stays there.
        case CaretMove::Right: caret_ = std::min(firstDigitFrom(caret_ + 1), std::max(caret_, LastDigit)); break;
        case CaretMove::Home: caret_ = 0; break;
        case CaretMove::ToEnd: caret_ = LastDigit; break;
        }
        return;
    }
    // As in any edit, Left and Right first drop a wider selection at its
    // start or past its end.
    const bool wide = selLength() > 1;
    switch (move) {
    case CaretMove::Left: collapse(wide ? firstDigitFrom(selStart()) : std::max(previousDigit(caret_), 0)); break;
    // Past a selection of 0 and 1 the search starts at 2 and the caret lands on 3; past the whole
    // text it lands on End.
    case CaretMove::Right: collapse(firstDigitFrom(wide ? selStart() + selLength() : caret_ + 1)); break;
    case CaretMove::Home: collapse(0); break;
    case CaretMove::ToEnd: collapse(End); break;
    }
}

void MaskEditModel::clearRange(int start, int end) noexcept
{
    for (int i = start; i < end; ++i)
        if (isDigitPosition(i))
            text_[static_cast<std::size_t>(i)] = EmptyMark;
    changed_ = true;
}

int MaskEditModel::editPosition() noexcept
{
    // A single selected character is not emptied here, because the caller overwrites or empties it
    // itself.
    if (selLength() <= 1)
        return caret_;
    const int start = selStart();
    clearRange(start, start + selLength());
    // Two neighbouring characters always include a digit position.
    collapse(firstDigitFrom(start));
    return caret_;
}

void MaskEditModel::typeChar(char32_t c) noexcept
{
    if (isDecimalDigit(c)) {
        const int at = editPosition();
        // Only a caret standing at End gets here, as a wide selection collapses to a digit
        // position, so nothing has been emptied when the digit is refused.
        if (at == End) {
            ++beeps_;
            return;
        }
        text_[static_cast<std::size_t>(at)] = static_cast<char>(c);
        changed_ = true;
        // A digit typed at 1 moves the caret to 3, and one typed at 10 moves it to End.
        collapse(firstDigitFrom(at + 1));
        return;
    }
    // The separator after the caret's pair skips the rest of the pair.
    const int from = selLength() > 1 ? firstDigitFrom(selStart()) : caret_;
    int separator = from;
    while (separator < Length && !separatorAt(separator))
        ++separator;
    // From the last pair the search reaches Length, so no separator is accepted there. A match
    // only moves the caret: a wide selection is dropped without emptying its digits.
    if (from < End && separator < Length && c == static_cast<unsigned char>(separatorAt(separator))) {
        collapse(separator + 1);
        return;
    }
    ++beeps_;
}

void MaskEditModel::type(std::string_view text) noexcept
{
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The replacement character is neither a digit nor equal to any one-byte separator, so
        // typeChar() refuses it with one beep, and the text after it is still typed.
        typeChar(byte < 0x80 ? char32_t{byte} : U'\uFFFD');
        at += characterLength(text, at);
    }
}

void MaskEditModel::deleteForward() noexcept
{
    if (selLength() > 1) {
        editPosition();
        return;
    }
    if (caret_ == End)
        return;
    text_[static_cast<std::size_t>(caret_)] = EmptyMark;
    changed_ = true;
    // The caret does not advance, so a repeated Delete empties the same position again. Collapsing
    // also brings along an anchor left at End.
    collapse(caret_);
}

void MaskEditModel::backspace() noexcept
{
    if (selLength() > 1) {
        editPosition();
        return;
    }
    const int previous = previousDigit(caret_);
    // At the start of the text there is nothing to empty, and no beep is counted.
    if (previous < 0)
        return;
    text_[static_cast<std::size_t>(previous)] = EmptyMark;
    changed_ = true;
    collapse(previous);
}

bool MaskEditModel::replace(int start, int end, std::string_view text, UserIs user)
{
    start = std::clamp(start, 0, Length);
    end = std::clamp(end, start, Length);
    // The digit positions within the range; the separators at its ends are
    // no part of the edit.
    const int first = firstDigitFrom(start);
    // For the range 0 to 3 this gives 1, so positions 0 and 1 are selected and the separator at 2
    // is left out.
    const int last = previousDigit(end);
    const bool holdsDigits = first < end;
    if (text.empty() && !holdsDigits)
        return false;

    // Taken before the caret moves, so that putting it back also restores the selection, the
    // changed flag and the text for Escape.
    const MaskEditModel before = *this;
    if (holdsDigits) {
        placeCaret(first);
        if (last > first)
            placeCaret(last, true);
    } else {
        placeCaret(start); // an insertion: at the next digit position
    }
    if (text.empty())
        deleteForward();
    else
        type(text);
    bool refused = beeps_ != before.beeps_;
    if (user == UserIs::Elsewhere) {
        if (isComplete()) {
            enter();
        } else {
            *this = before;
            refused = true;
        }
    }
    // Typing may have beeped once per refused character; the count is brought back to one at most
    // for the whole edit.
    beeps_ = before.beeps_ + (refused ? 1 : 0);
    return true;
}

bool MaskEditModel::escape() noexcept
{
    if (!changed_)
        return false;
    text_ = restore_; // same length: no allocation
    changed_ = false;
    selectAll();
    return true;
}

std::string MaskEditModel::cut()
{
    // Read before the deletion empties it. Without a range this is the one character at the caret,
    // and at End it is empty.
    std::string cut = selectedText();
    deleteForward();
    return cut;
}

auto MaskEditModel::readPastedTimeCode(std::string_view clip) noexcept -> std::optional<PastedTimeCode>
{
    const auto read = core::readTimeCodeText(clip);
    // The field holds neither a sign nor a piece of more than two digits.
    if (!read || read->negative)
        return std::nullopt;
    PastedTimeCode pasted{{}, read->semicolonFrames};
    std::size_t next = 0;
    for (const std::string_view piece : read->pieces) {
        // One piece of another length refuses the whole text, which also keeps each piece to its
        // two places in the array.
        if (piece.size() != 2)
            return std::nullopt;
        pasted.digits[next++] = piece[0];
        pasted.digits[next++] = piece[1];
    }
    return pasted;
}

std::optional<std::array<char, 8>> MaskEditModel::pastedDigits(std::string_view clip) noexcept
{
    const auto pasted = readPastedTimeCode(clip);
    if (!pasted)
        return std::nullopt;
    return pasted->digits;
}

bool MaskEditModel::pastedSemicolonFrames(std::string_view clip) noexcept
{
    const auto pasted = readPastedTimeCode(clip);
    return pasted && pasted->semicolonFrames;
}

bool MaskEditModel::paste(std::string_view clip) noexcept { return paste(readPastedTimeCode(clip)); }

bool MaskEditModel::paste(const std::optional<PastedTimeCode>& pasted) noexcept
{
    if (!pasted) {
        ++beeps_;
        return false;
    }
    std::size_t next = 0;
    // The eight characters go in order to positions 0, 1, 3, 4, 6, 7, 9 and 10, whatever was
    // selected. Since changed_ is set, Escape can undo the paste, and one that leaves gaps makes
    // checkFails() true.
    for (int i = 0; i < Length; ++i)
        if (isDigitPosition(i))
            text_[static_cast<std::size_t>(i)] = pasted->digits[next++];
    changed_ = true;
    collapse(End);
    return true;
}

} // namespace tempirel::field
