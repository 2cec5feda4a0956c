/*
 * Edits a fixed-length time code in place: digits are written over or blanked, never shifted, and
 * the separators between the pairs stay put. The caret and an anchor mark the selection, both ends
 * included, so a lone caret selects the character it stands on. Each caret move here lands on a
 * digit position or on End, which lets typing and deleting write at the caret without hitting a
 * separator. Entering the field stores the text that Escape brings back, and refused input adds to
 * a beep count.
 */
#include "MaskEditModel.h"

#include <algorithm>

namespace {

constexpr int LastDigit = MaskEditModel::Length - 1;

// ASCII digits only, so digits of other scripts are refused like any other character.
bool IsDigit(char32_t c) noexcept { return c >= U'0' && c <= U'9'; }

bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// What may stand between two pairs of a pasted time code: a blank or any
// ASCII punctuation, so that the usual spellings (":", ";", ".", "'", "\"")
// and whatever other tools write all pass.
bool IsPastedSeparator(char c) noexcept
{
    return c == ' ' || (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

} // namespace

MaskEditModel::MaskEditModel() noexcept : text_(InitialText), restore_(InitialText) {}

std::string MaskEditModel::ReadText() const
{
    std::string read = text_;
    std::replace(read.begin(), read.end(), Blank, ' ');
    return read;
}

int MaskEditModel::SelStart() const noexcept { return std::min(anchor_, caret_); }

int MaskEditModel::SelLength() const noexcept
{
    // Anchor and caret both on 4 give length 1; anchor 1 and caret 4 give 4. At End the cap at
    // Length makes it 0. Hence the tests for more than 1 wherever a real selection matters.
    const int end = std::min(std::max(anchor_, caret_) + 1, Length);
    return std::max(end - SelStart(), 0);
}

std::string MaskEditModel::SelectedText() const
{
    return text_.substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
}

bool MaskEditModel::IsDigitPosition(int position) noexcept
{
    // Digits stand at 0, 1, 3, 4, 6, 7, 9 and 10; each third position (2, 5, 8) holds a separator.
    return position >= 0 && position < Length && position % 3 != 2;
}

char MaskEditModel::SeparatorAt(int position) noexcept
{
    switch (position) {
    case 2: return ':';
    case 5: return '\'';
    case 8: return '"';
    default: return '\0';
    }
}

int MaskEditModel::FirstDigitFrom(int position) noexcept
{
    position = std::clamp(position, 0, End);
    // From 2 this gives 3; past the last digit it gives End, which callers must not use as an
    // index.
    while (position < End && !IsDigitPosition(position))
        ++position;
    return position;
}

int MaskEditModel::PreviousDigit(int position) noexcept
{
    position = std::min(position, End) - 1;
    // From 3 this steps over the separator to 1; from 0 it gives -1, so callers clamp or test the
    // result.
    while (position >= 0 && !IsDigitPosition(position))
        --position;
    return position;
}

int MaskEditModel::FirstEmptyPosition() const noexcept
{
    for (int i = 0; i < Length; ++i)
        if (text_[static_cast<std::size_t>(i)] == Blank)
            return i;
    return -1;
}

void MaskEditModel::FailCheck() noexcept
{
    // With no empty position the caret stays where it is, but the beep still counts.
    const int empty = FirstEmptyPosition();
    if (empty >= 0)
        Collapse(empty);
    ++beeps_;
}

void MaskEditModel::SetText(std::string_view text) noexcept
{
    for (int i = 0; i < Length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Characters at separator positions are skipped unread, and a short text leaves the
        // remaining digits empty.
        if (IsDigitPosition(i))
            text_[at] = at < text.size() && IsDigit(static_cast<unsigned char>(text[at])) ? text[at] : Blank;
    }
    // Must follow the loop, so that Escape returns to the new text and not to the one before it.
    Enter();
    Collapse(0);
}

void MaskEditModel::Enter() noexcept
{
    restore_ = text_; // same length: no allocation
    changed_ = false;
}

void MaskEditModel::EnterByKeyboard() noexcept
{
    Enter();
    SelectAll();
}

void MaskEditModel::EnterByClick(int position) noexcept
{
    Enter();
    PlaceCaret(position);
}

void MaskEditModel::SelectAll() noexcept
{
    // The caret on the last digit rather than at End, so that Shift+Left
    // takes one character off at once.
    anchor_ = 0;
    caret_ = LastDigit;
}

void MaskEditModel::Collapse(int position) noexcept { anchor_ = caret_ = position; }

void MaskEditModel::PlaceCaret(int position, bool extend) noexcept
{
    caret_ = FirstDigitFrom(position);
    if (!extend)
        anchor_ = caret_;
}

void MaskEditModel::Move(CaretMove move, bool extend) noexcept
{
    if (extend) {
        // Both ends of the selection are included, so the caret stops on the
        // last digit rather than at End, where it would select nothing more.
        switch (move) {
        // PreviousDigit gives -1 from position 0, so the clamp keeps the caret there.
        case CaretMove::Left: caret_ = std::max(PreviousDigit(caret_), 0); break;
        // From 10 the next stop would be End, and the inner limit holds the caret at 10; a caret
        // already at End stays there.
        case CaretMove::Right: caret_ = std::min(FirstDigitFrom(caret_ + 1), std::max(caret_, LastDigit)); break;
        case CaretMove::Home: caret_ = 0; break;
        case CaretMove::ToEnd: caret_ = LastDigit; break;
        }
        return;
    }
    // As in any edit, Left and Right first drop a wider selection at its
    // start or past its end.
    const bool wide = SelLength() > 1;
    switch (move) {
    case CaretMove::Left:
        // With 1 to 4 selected, Left goes to 1 and Right to 6, the first digit after the
        // selection's end at 5.
        Collapse(wide ? FirstDigitFrom(SelStart()) : std::max(PreviousDigit(caret_), 0));
        break;
    case CaretMove::Right:
        Collapse(FirstDigitFrom(wide ? SelStart() + SelLength() : caret_ + 1));
        break;
    case CaretMove::Home: Collapse(0); break;
    case CaretMove::ToEnd: Collapse(End); break;
    }
}

void MaskEditModel::ClearRange(int start, int end) noexcept
{
    for (int i = start; i < end; ++i)
        if (IsDigitPosition(i))
            text_[static_cast<std::size_t>(i)] = Blank;
    // Set even if the range was already empty.
    changed_ = true;
}

int MaskEditModel::EditPosition() noexcept
{
    // A single selected character is not cleared here: the caller overwrites or blanks it itself.
    if (SelLength() <= 1)
        return caret_;
    const int start = SelStart();
    ClearRange(start, start + SelLength());
    // Two neighbouring characters always include a digit position.
    Collapse(FirstDigitFrom(start));
    return caret_;
}

void MaskEditModel::TypeChar(char32_t c) noexcept
{
    if (IsDigit(c)) {
        // Clears a wide selection first, so the digit replaces all of it and lands at its start.
        const int at = EditPosition();
        if (at == End) {
            ++beeps_;
            return;
        }
        text_[static_cast<std::size_t>(at)] = static_cast<char>(c);
        changed_ = true;
        // A digit typed at 1 moves the caret to 3, past the separator; one typed at 10 moves it to
        // End.
        Collapse(FirstDigitFrom(at + 1));
        return;
    }
    // The separator after the caret's pair skips the rest of the pair.
    const int from = SelLength() > 1 ? FirstDigitFrom(SelStart()) : caret_;
    // From 0 or 1 this gives 2, from 3 or 4 it gives 5. The last pair gives 11, which is outside
    // the text, so no separator is accepted there. Skipped digits and a selection keep their
    // contents.
    const int separator = from / 3 * 3 + 2;
    if (from < End && separator < Length && c == static_cast<unsigned char>(SeparatorAt(separator))) {
        Collapse(separator + 1);
        return;
    }
    ++beeps_;
}

void MaskEditModel::Type(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i++]);
        if (byte < 0x80) {
            TypeChar(byte);
            continue;
        }
        // Nothing past ASCII is taken, so the exact character is of no
        // interest: skip its continuation bytes and refuse it once.
        for (int n = 0; n < 3 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++n)
            ++i;
        // The replacement character is neither digit nor separator, so a two-byte letter such as é
        // costs one beep, not two.
        TypeChar(U'\uFFFD');
    }
}

void MaskEditModel::Delete() noexcept
{
    if (SelLength() > 1) {
        EditPosition();
        return;
    }
    if (caret_ == End)
        return;
    text_[static_cast<std::size_t>(caret_)] = Blank;
    changed_ = true;
    // Shift+Left from End leaves the anchor at End and the caret on 10, which counts as one
    // character; this brings the two together.
    Collapse(caret_);
}

void MaskEditModel::Backspace() noexcept
{
    if (SelLength() > 1) {
        EditPosition();
        return;
    }
    // At 3 this blanks position 1 and puts the caret there. At 0 there is nothing to remove, and
    // no beep.
    const int previous = PreviousDigit(caret_);
    if (previous < 0)
        return;
    text_[static_cast<std::size_t>(previous)] = Blank;
    changed_ = true;
    Collapse(previous);
}

bool MaskEditModel::Escape() noexcept
{
    // False tells the caller that there was nothing to take back.
    if (!changed_)
        return false;
    text_ = restore_; // same length: no allocation
    changed_ = false;
    SelectAll();
    return true;
}

std::string MaskEditModel::Cut()
{
    // Taken before Delete blanks it; separators and empty positions are included as shown.
    std::string cut = SelectedText();
    Delete();
    return cut;
}

std::optional<std::array<char, 8>> MaskEditModel::PastedDigits(std::string_view clip) noexcept
{
    while (!clip.empty() && IsBlank(clip.front()))
        clip.remove_prefix(1);
    while (!clip.empty() && IsBlank(clip.back()))
        clip.remove_suffix(1);

    std::array<char, 8> digits{};
    std::size_t at = 0;
    for (std::size_t pair = 0; pair < 4; ++pair) {
        // At most one separator, and it may be missing: "12:34.56 78" and "12345678" both pass,
        // while "1:02:03:04" fails because each pair needs two digits.
        if (pair > 0 && at < clip.size() && IsPastedSeparator(clip[at]))
            ++at;
        for (std::size_t k = 0; k < 2; ++k, ++at) {
            if (at >= clip.size() || !IsDigit(static_cast<unsigned char>(clip[at])))
                return std::nullopt;
            digits[pair * 2 + k] = clip[at];
        }
    }
    if (at != clip.size())
        return std::nullopt;
    return digits;
}

bool MaskEditModel::Paste(std::string_view clip) noexcept
{
    const auto digits = PastedDigits(clip);
    // A refused clip leaves text, caret and selection untouched.
    if (!digits) {
        ++beeps_;
        return false;
    }
    std::size_t next = 0;
    // An accepted clip replaces the whole time code, wherever the caret or selection is.
    for (int i = 0; i < Length; ++i)
        if (IsDigitPosition(i))
            text_[static_cast<std::size_t>(i)] = (*digits)[next++];
    changed_ = true;
    Collapse(End);
    return true;
}
