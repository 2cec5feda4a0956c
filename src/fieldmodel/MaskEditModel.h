#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "TimeCodeLayout.h"

namespace tempirel::field {

// The edit behind a time code field, free of any window code: the shown text
// "HH:MM'SS\"FF" with '_' in each empty digit position, the caret, the
// selection, the text that Escape restores and whether the user has changed
// the text since entering the field.
//
// Positions run 0..10; 0, 1, 3, 4, 6, 7, 9 and 10 hold digits, 2, 5 and 8 the
// separators of the field's layout, the window's unless set (drop-frame
// labels have a ';' before the frames). The caret stands on a digit position, the character there
// being shown selected, or at End after the last one, where nothing is
// selected. Whatever it is fed, the text stays eleven characters with the
// separators in place and a digit or '_' everywhere else.
//
// A refused input changes nothing and counts a beep; beeps() lets the widget
// (and the tests) tell that a beep is due.
class MaskEditModel {
public:
    static constexpr int Length = core::TimeCodeLength;
    static constexpr int End = Length;
    // What an empty digit position shows.
    static constexpr char EmptyMark = core::TimeCodeEmptyMark;
    static constexpr std::string_view InitialText = "00:00'00\"00";

    enum class CaretMove { Left, Right, Home, ToEnd };

    MaskEditModel() noexcept;

    // The text as shown, '_' in empty positions.
    const std::string& shownText() const noexcept { return text_; }
    // The text as the program reads it: every '_' a blank.
    std::string readText() const;
    const std::string& restoreText() const noexcept { return restore_; }
    bool isChanged() const noexcept { return changed_; }

    int caret() const noexcept { return caret_; }
    int selStart() const noexcept;
    int selLength() const noexcept;
    std::string selectedText() const;
    // The user selected a run of characters, beyond the caret's own one.
    bool isRangeSelected() const noexcept { return anchor_ != caret_; }

    // Number of refused inputs so far.
    int beeps() const noexcept { return beeps_; }

    static bool isDigitPosition(int position) noexcept;
    // The first digit position from `position` on, or End.
    static int firstDigitFrom(int position) noexcept;
    // The last digit position before `position`, or -1.
    static int previousDigit(int position) noexcept;
    // The separator that the mask puts at `position`, or '\0' at a digit one.
    char separatorAt(int position) const noexcept;

    const core::TimeCodeLayout& layout() const noexcept { return layout_; }
    // The separators shown from now on, in the text and in the one Escape
    // restores; the digits, the caret and the selection stay.
    void setLayout(const core::TimeCodeLayout& layout) noexcept;

    // First empty digit position, or -1 when all eight hold digits.
    int firstEmptyPosition() const noexcept;
    bool isComplete() const noexcept { return firstEmptyPosition() < 0; }
    // Leaving the field is refused when it was changed and is not complete.
    bool checkFails() const noexcept { return changed_ && !isComplete(); }
    // The refusal: caret on the first empty position, and a beep.
    void failCheck() noexcept;

    // Set by the program: each digit position takes the UTF-8 text's
    // character at that index when it is a digit, else stays empty. The
    // field counts as just entered with this text. Indexes are counted in
    // UTF-16 units, as the widget's strings count them: a character of four
    // UTF-8 bytes (past U+FFFF) takes two positions, any other one; a byte
    // that starts no ASCII character goes with its trailing bytes.
    void setText(std::string_view text) noexcept;

    // The user brings the focus into the field: the text to restore is noted
    // and the field is unchanged from here on. The selection is left as is,
    // for the click that brought the focus to place the caret.
    void enter() noexcept;
    // Entering by the keyboard (or at start) selects the whole text.
    void enterByKeyboard() noexcept;

    void selectAll() noexcept;
    // A click (extend: a drag) on the character at `position`, 0..Length; a
    // separator sends the caret on to the next digit position.
    void placeCaret(int position, bool extend = false) noexcept;
    void move(CaretMove move, bool extend = false) noexcept;

    // A typed character: a digit overwrites, the separator that follows the
    // caret's pair jumps to the next pair, anything else beeps.
    void typeChar(char32_t c) noexcept;
    // Each UTF-8 character of `text` typed in turn; a byte that starts no
    // ASCII character counts as one refused character with its trailing bytes.
    void type(std::string_view text) noexcept;

    void deleteForward() noexcept;
    void backspace() noexcept;
    // Restores the text the field had when entered, if changed since; tells
    // whether it did.
    bool escape() noexcept;

    // Whether the user is in the field when assistive technology edits it.
    enum class UserIs { InField, Elsewhere };
    // Assistive technology's edit: the characters from `start` up to `end`
    // (clamped to the text) replaced with the UTF-8 `text`, as the user
    // would by selecting their digit positions and typing: each digit fills
    // the next digit position, a digit position left over is emptied,
    // anything else is refused. Deleting a range that holds no digit
    // position is no edit, and false; a text put into such a range goes to
    // the next digit position. A field the user is not in cannot be left
    // changed and incomplete, where no check would stop the user: there the
    // edit is taken only when it leaves every digit position filled, as if
    // the program had set the text, and is refused whole otherwise. An edit
    // refused in whole or in part counts one beep.
    bool replace(int start, int end, std::string_view text, UserIs user = UserIs::InField);

    // The shown text of the selection, then its digit positions emptied.
    std::string cut();
    // A clipboard text that holds a time code fills all eight digit
    // positions, each with its digit or emptied; anything else beeps. Tells
    // whether it was taken.
    bool paste(std::string_view clip) noexcept;
    // A clipboard text read once, for paste() and for what the field tells
    // of it: the eight digit positions and whether the frames followed a
    // ';', as drop-frame labels are written.
    struct PastedTimeCode {
        std::array<char, 8> digits;
        bool semicolonFrames;
    };
    // A text that core::readTimeCodeText reads with two characters a piece
    // and no sign, in a pasted form (01:02:03:04, 01.02.03.04, 01020304, ...)
    // or the field's own text, partly empty or not (12:34'__"__); nothing
    // for any other.
    static std::optional<PastedTimeCode> readPastedTimeCode(std::string_view clip) noexcept;
    // The same paste of a text already read.
    bool paste(const std::optional<PastedTimeCode>& pasted) noexcept;
    // The digits and the ';' of readPastedTimeCode alone.
    static std::optional<std::array<char, 8>> pastedDigits(std::string_view clip) noexcept;
    static bool pastedSemicolonFrames(std::string_view clip) noexcept;

private:
    void clearRange(int start, int end) noexcept;
    void collapse(int position) noexcept;
    // Empties the selection when it spans several characters; returns where
    // the caret stands for the next input.
    int editPosition() noexcept;

    core::TimeCodeLayout layout_ = core::WindowLayout;
    std::string text_;
    std::string restore_;
    bool changed_ = false;
    // The selection runs from the lower of anchor_ and caret_ through the
    // higher, both ends included: the character at the caret is selected.
    int anchor_ = 0;
    int caret_ = 0;
    int beeps_ = 0;
};

} // namespace tempirel::field
