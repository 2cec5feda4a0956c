/*
 * Runs the time code field's model without a widget: each case builds a fresh model, acts on it
 * and compares the shown text, caret, selection, beep count and changed flag with what is
 * expected. Typing, caret, Escape and failed-check cases are rows whose key script is turned into
 * model calls; replacing and pasting have rows and fixtures of their own because they start from
 * other states. Positions count from 0 over eleven characters, with separators at 2, 5 and 8, and
 * 11 is the place after the last one. What counts as changed, and what Escape restores, depends on
 * setText and the entry call coming before the action.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "MaskEditModel.h"

using namespace tempirel::field;

namespace {

using Move = MaskEditModel::CaretMove;

// Plays a key script on the model. Text outside angle brackets is typed
// (UTF-8); a bracketed token is one key or action:
//   <Del> <BS> <Esc> <All> <Fail>          Delete, Backspace, Escape, select all, failed check
//   <Left> <Right> <Home> <End>            caret keys; <S-Left> etc. with Shift
//   <Click3> <Drag7>                       mouse press on character 3, drag to 7
void play(MaskEditModel& model, std::string_view keys)
{
    // The script is eaten from the front, and each pass removes either a run of typed text or one
    // token. "123<Fail>" becomes type("123") and then failCheck().
    while (!keys.empty()) {
        if (keys.front() != '<') {
            // With no further token find gives npos, and substr then takes the whole rest. The run
            // goes to the model in one call, so that a character of several bytes is never split;
            // a '<' itself cannot be typed by a script.
            const auto typed = keys.substr(0, keys.find('<'));
            model.type(typed);
            keys.remove_prefix(typed.size());
            continue;
        }
        const auto close = keys.find('>');
        // Without this check an unclosed "<Del" would loop for ever: npos + 1 wraps to 0, so
        // remove_prefix would take nothing away. The assertion leaves only play; the calling test
        // still goes on to its expectations.
        ASSERT_NE(close, std::string_view::npos) << "unclosed token in the script";
        // The second argument is a length: in "<Del>" the bracket closes at 4, and three
        // characters from 1 on are the name. The view points into the script's characters, not
        // into keys, so it stays valid when the prefix is removed below.
        std::string_view token = keys.substr(1, close - 1);
        keys.remove_prefix(close + 1);

        // Only the four caret keys use the flag; on another token the prefix would be dropped
        // without effect. substr shortens itself for tokens of fewer than two characters.
        const bool shift = token.substr(0, 2) == "S-";
        if (shift)
            token.remove_prefix(2);
        // Whole names are compared first, then Click and Drag by their beginning, with the rest
        // read as a position. "Drag7" calls placeCaret(7, true), which keeps the other end of the
        // selection where the last press put it. An unknown name fails the test instead of being
        // skipped, so a misspelt script cannot pass unnoticed.
        if (token == "Del")
            model.deleteForward();
        else if (token == "BS")
            model.backspace();
        else if (token == "Esc")
            model.escape();
        else if (token == "All")
            model.selectAll();
        else if (token == "Fail")
            model.failCheck();
        else if (token == "Left")
            model.move(Move::Left, shift);
        else if (token == "Right")
            model.move(Move::Right, shift);
        else if (token == "Home")
            model.move(Move::Home, shift);
        else if (token == "End")
            model.move(Move::ToEnd, shift);
        else if (token.substr(0, 5) == "Click")
            model.placeCaret(std::stoi(std::string(token.substr(5))));
        else if (token.substr(0, 4) == "Drag")
            model.placeCaret(std::stoi(std::string(token.substr(4))), true);
        else
            FAIL() << "unknown token <" << token << ">";
    }
}

// One script with the state expected after its last key. The caret and the selection are given
// separately because the caret may be at either end: Shift+End from 3 leaves the caret on 10 and a
// selection starting at 3.
struct KeyRow {
    const char* name;
    std::string_view start; // entered by the keyboard: all selected
    std::string_view keys;
    std::string_view text;
    // From 0 to 11. It rests on a digit position or at 11, not on a separator: a click on 5
    // followed by a digit fills 6 and ends on 7.
    int caret;
    int selStart;
    // A plain caret selects the character it stands on, so the length is 1 without any selecting
    // by the user, and 0 only at 11, where there is no character.
    int selLength;
    // The total over the whole script, so two refused keys in one row give 2.
    int beeps;
    // Not the same as a text that differs: typing 1 over a 1 counts as a change, while a separator
    // that only moves the caret does not.
    bool changed;
};

// GoogleTest finds this by the type of its argument and shows the row's name; otherwise it would
// print the bytes of the struct.
void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

// Empty, because the parameter carries all the input. The suites below, from Typing to Check,
// share the one test body and differ only in their rows.
class KeySequences : public testing::TestWithParam<KeyRow> {};

TEST_P(KeySequences, TextCaretSelectionBeeps)
{
    const KeyRow& row = GetParam();
    MaskEditModel model;
    model.setText(row.start);
    // Must follow setText, so that the entry takes row.start as the text to go back to. It selects
    // all eleven characters with the caret on 10, which is where scripts without a click begin.
    model.enterByKeyboard();
    play(model, row.keys);
    // Expectations rather than assertions, so that one run shows every value that is off in a row.
    EXPECT_EQ(model.shownText(), row.text);
    EXPECT_EQ(model.caret(), row.caret);
    EXPECT_EQ(model.selStart(), row.selStart);
    EXPECT_EQ(model.selLength(), row.selLength);
    EXPECT_EQ(model.beeps(), row.beeps);
    EXPECT_EQ(model.isChanged(), row.changed);
}

// The same text that a new model starts with.
constexpr std::string_view Zero = "00:00'00\"00";
// A different digit in each position, so that one that lands in the wrong place shows up in the
// comparison.
constexpr std::string_view Full = "12:34'56\"78";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Typing, KeySequences, testing::Values(
    KeyRow{"EightDigitsOverTheSelectedText", Zero, "00013000", "00:01'30\"00", 11, 11, 0, 0, true},
    KeyRow{"FirstDigitEmptiesTheSelection", Full, "9", "9_:__'__\"__", 1, 1, 1, 0, true},
    KeyRow{"DigitsSkipSeparators", Full, "901", "90:1_'__\"__", 4, 4, 1, 0, true},
    KeyRow{"DigitOverwritesAtTheCaret", Full, "<Click4>0", "12:30'56\"78", 6, 6, 1, 0, true},
    KeyRow{"SameDigitStillCountsAsAChange", Full, "<Click0>1", Full, 1, 1, 1, 0, true},
    KeyRow{"DigitAfterTheLastPositionBeeps", Full, "<End>5", Full, 11, 11, 0, 1, false},
    KeyRow{"DigitOverAPartialSelection", Full, "<Click3><S-Right><S-Right>0", "12:0_'_6\"78", 4, 4, 1, 0, true},
    KeyRow{"ClickOnASeparatorGoesToTheNextDigit", Full, "<Click5>0", "12:34'06\"78", 7, 7, 1, 0, true}));

// A typed separator jumps behind itself only if it is the next one after the caret. From 3 the
// apostrophe at 5 leads to 6, but the colon at 2 is already passed and beeps, as does an
// apostrophe from 0, where the colon comes first. With everything selected the search begins at
// the start of the selection, so a colon leads to 3.
INSTANTIATE_TEST_SUITE_P(Separators, KeySequences, testing::Values(
    KeyRow{"ApostropheInTheMinutesJumpsToTheSeconds", Full, "<Click3>'", Full, 6, 6, 1, 0, false},
    KeyRow{"ApostropheOnTheSecondMinuteDigit", Full, "<Click4>'", Full, 6, 6, 1, 0, false},
    KeyRow{"ColonInTheHours", Full, "<Click1>:", Full, 3, 3, 1, 0, false},
    KeyRow{"QuoteInTheSeconds", Full, "<Click7>\"", Full, 9, 9, 1, 0, false},
    KeyRow{"ColonWithAllSelectedCollapsesIntoTheMinutes", Full, ":", Full, 3, 3, 1, 0, false},
    KeyRow{"ApostropheInTheHoursBeeps", Full, "<Click0>'", Full, 0, 0, 1, 1, false},
    KeyRow{"ColonInTheMinutesBeeps", Full, "<Click3>:", Full, 3, 3, 1, 1, false},
    KeyRow{"NothingFollowsTheFrames", Full, "<Click9>\"<Click10>:", Full, 10, 10, 1, 2, false},
    KeyRow{"SeparatorAtTheEndBeeps", Full, "<End>\"", Full, 11, 11, 0, 1, false},
    KeyRow{"JumpsBetweenTypedDigits", Zero, "1:2'3", "1_:2_'3_\"__", 7, 7, 1, 0, true}));

// A refused character beeps and leaves text, caret and selection alone, while digits around it are
// still taken. Beeps count characters, not bytes: the three characters past ASCII take nine bytes
// and beep three times. The three stray bytes give two beeps.
INSTANTIATE_TEST_SUITE_P(Refused, KeySequences, testing::Values(
    KeyRow{"LetterKeepsTheSelection", Full, "a", Full, 10, 0, 11, 1, false},
    KeyRow{"BlankMinusAndOtherSeparators", Full, "<Click3> -;.", Full, 3, 3, 1, 4, false},
    KeyRow{"EachNonAsciiCharacterBeepsOnce", Full, "<Click3>é€𝄞", Full, 3, 3, 1, 3, false},
    KeyRow{"FullWidthDigitIsNoDigit", Full, "<Click3>１", Full, 3, 3, 1, 1, false},
    KeyRow{"StrayBytes", Full, "<Click3>\xFF\xFE\x80", Full, 3, 3, 1, 2, false},
    KeyRow{"ControlCharacters", Full, "<Click3>\t\r\x7F", Full, 3, 3, 1, 3, false},
    KeyRow{"RefusedBetweenDigits", Zero, "1x2", "12:__'__\"__", 3, 3, 1, 1, true}));

// An emptied position shows '_' and nothing moves up to fill it. On a plain caret Delete stays
// put, while Backspace first goes to the digit before, from 3 over the separator to 1. On a longer
// selection both empty its digits and go to its start, whichever way it was made: dragging from 7
// back to 4 empties 4, 6 and 7 and leaves the caret on 4.
INSTANTIATE_TEST_SUITE_P(Emptying, KeySequences, testing::Values(
    KeyRow{"DeleteKeepsTheCaret", Full, "<Click4><Del>", "12:3_'56\"78", 4, 4, 1, 0, true},
    KeyRow{"DeleteTwiceStaysPut", Full, "<Click4><Del><Del>", "12:3_'56\"78", 4, 4, 1, 0, true},
    KeyRow{"BackspaceGoesBackOverTheSeparator", Full, "<Click3><BS>", "1_:34'56\"78", 1, 1, 1, 0, true},
    KeyRow{"BackspaceFromTheEnd", Full, "<End><BS><BS>", "12:34'56\"__", 9, 9, 1, 0, true},
    KeyRow{"BackspaceAtTheStartDoesNothing", Full, "<Click0><BS>", Full, 0, 0, 1, 0, false},
    KeyRow{"DeleteAtTheEndDoesNothing", Full, "<End><Del>", Full, 11, 11, 0, 0, false},
    KeyRow{"DeleteAllKeepsTheSeparators", Full, "<Del>", "__:__'__\"__", 0, 0, 1, 0, true},
    KeyRow{"BackspaceAllKeepsTheSeparators", Full, "<BS>", "__:__'__\"__", 0, 0, 1, 0, true},
    KeyRow{"DraggedSelection", Full, "<Click1><Drag6><Del>", "1_:__'_6\"78", 1, 1, 1, 0, true},
    KeyRow{"DraggedBackwards", Full, "<Click7><Drag4><BS>", "12:3_'__\"78", 4, 4, 1, 0, true},
    KeyRow{"ShiftSelectionThenBackspace", Full, "<Click3><S-Right><S-Right><BS>", "12:__'_6\"78", 3, 3, 1, 0, true}));

// Both the character where selecting began and the one under the caret belong to the selection.
// Shift+Left from 3 goes to 1 and so selects 1 to 3, a length of 3. Without Shift, Right and End
// can reach 11; with it the caret stops on 10, the last digit. An unshifted arrow drops a longer
// selection and goes to its start or past its end.
INSTANTIATE_TEST_SUITE_P(CaretKeys, KeySequences, testing::Values(
    KeyRow{"LeftSkipsTheSeparator", Full, "<Click3><Left>", Full, 1, 1, 1, 0, false},
    KeyRow{"LeftStopsAtTheStart", Full, "<Click0><Left>", Full, 0, 0, 1, 0, false},
    KeyRow{"RightSkipsTheSeparator", Full, "<Click4><Right>", Full, 6, 6, 1, 0, false},
    KeyRow{"RightFromTheLastDigitReachesTheEnd", Full, "<Click10><Right><Right>", Full, 11, 11, 0, 0, false},
    KeyRow{"LeftFromTheEnd", Full, "<End><Left>", Full, 10, 10, 1, 0, false},
    KeyRow{"LeftDropsTheSelectionAtItsStart", Full, "<Left>", Full, 0, 0, 1, 0, false},
    KeyRow{"RightDropsTheSelectionPastItsEnd", Full, "<Click3><S-Right><Right>", Full, 6, 6, 1, 0, false},
    KeyRow{"HomeAndEnd", Full, "<Click4><Home>", Full, 0, 0, 1, 0, false},
    KeyRow{"ShiftLeftTakesTheCaretCharacterAlong", Full, "<Click3><S-Left>", Full, 1, 1, 3, 0, false},
    KeyRow{"ShiftRightThenBackToOneCharacter", Full, "<Click3><S-Right><S-Left>", Full, 3, 3, 1, 0, false},
    KeyRow{"ShiftEndSelectsToTheEnd", Full, "<Click3><S-End>", Full, 10, 3, 8, 0, false},
    KeyRow{"ShiftHomeSelectsFromTheStart", Full, "<Click3><S-Home>", Full, 0, 0, 4, 0, false},
    KeyRow{"ShiftLeftShrinksSelectAll", Full, "<S-Left>", Full, 9, 0, 10, 0, false},
    KeyRow{"ShiftRightStopsOnTheLastDigit", Full, "<Click9><S-Right><S-Right>", Full, 10, 9, 2, 0, false}));

// Escape acts only on a changed field, where it also selects the whole text again, so that the
// next digit replaces everything. On an unchanged one even the caret stays where it was.
INSTANTIATE_TEST_SUITE_P(Escape, KeySequences, testing::Values(
    KeyRow{"UnchangedEscapeDoesNothing", Full, "<Click4><Esc>", Full, 4, 4, 1, 0, false},
    KeyRow{"EscapeRestoresAndSelectsAll", Full, "<Click3>9<Del><Esc>", Full, 10, 0, 11, 0, false},
    KeyRow{"EscapeAfterEmptying", Full, "<Del><Esc>", Full, 10, 0, 11, 0, false},
    KeyRow{"TypingAgainAfterEscape", Full, "5<Esc>5", "5_:__'__\"__", 1, 1, 1, 0, true},
    KeyRow{"SeparatorJumpIsNoChange", Full, "<Click3>'<Esc>", Full, 6, 6, 1, 0, false}));

// A failed check beeps once and puts the caret on the first empty position, whether that is before
// or after the caret. In "12:3_'__\"__" that is 4. The text is kept and the field still counts as
// changed.
INSTANTIATE_TEST_SUITE_P(Check, KeySequences, testing::Values(
    KeyRow{"CaretGoesToTheFirstEmptyPosition", Zero, "123<Fail>", "12:3_'__\"__", 4, 4, 1, 1, true},
    KeyRow{"FirstEmptyBeforeTheCaret", Full, "<Click1><Del><End><Fail>", "1_:34'56\"78", 1, 1, 1, 1, true},
    KeyRow{"EmptyFramesOnly", Full, "<Click10><Del><Home><Fail>", "12:34'56\"7_", 10, 10, 1, 1, true}));
// clang-format on

TEST(MaskEditModel, StartsWithTheInitialTextUnchanged)
{
    // Const, so what is read below is the constructor's work alone. Zeros are digits like any
    // other, which makes the initial text complete.
    const MaskEditModel model;
    EXPECT_EQ(model.shownText(), "00:00'00\"00");
    EXPECT_EQ(model.readText(), "00:00'00\"00");
    EXPECT_FALSE(model.isChanged());
    EXPECT_TRUE(model.isComplete());
}

// The text handed to the program has a blank where the shown text has '_'; the separators are the
// same in both.
TEST(MaskEditModel, ReadTextHasBlanksForEmptyPositions)
{
    MaskEditModel model;
    model.enterByKeyboard();
    model.type("1");
    EXPECT_EQ(model.readText(), "1 :  '  \"  ");
    // The caret is on 1, which is already empty, so Delete alters nothing; Backspace then goes to
    // 0 and removes the only digit.
    model.deleteForward();
    model.backspace();
    EXPECT_EQ(model.readText(), "  :  '  \"  ");
}

TEST(MaskEditModel, CheckFailsOnlyForAChangedIncompleteField)
{
    MaskEditModel model;
    // Text set by the program does not count as a change, so the check passes although five
    // positions are empty.
    model.setText("12:3_'__\"__"); // only a failed exit leaves such a text behind
    EXPECT_EQ(model.firstEmptyPosition(), 4);
    EXPECT_FALSE(model.checkFails()) << "not changed since entered";

    model.enterByKeyboard();
    model.type("12345678");
    EXPECT_FALSE(model.checkFails()) << "complete";
    // -1 stands for no empty position, since 0 is a valid one.
    EXPECT_EQ(model.firstEmptyPosition(), -1);

    // Eight digits left the caret at 11, so this empties 10. The field is now both changed and
    // incomplete, and the check needs both to fail.
    model.backspace();
    EXPECT_TRUE(model.checkFails());
    EXPECT_EQ(model.firstEmptyPosition(), 10);
}

// Re-entering notes the text that Escape restores; a failed check does not.
TEST(MaskEditModel, EscapeRestoresTheTextOfTheLastEntry)
{
    MaskEditModel model;
    model.setText(Full);
    model.enterByKeyboard();
    model.type("1122");
    // The caret was already on 6, the first empty position, so the 3 typed next lands there.
    model.failCheck();
    model.type("3");
    EXPECT_EQ(model.shownText(), "11:22'3_\"__");
    // The result tells whether there was anything to restore, so the second call, on an unchanged
    // field, gives false.
    EXPECT_TRUE(model.escape());
    EXPECT_EQ(model.shownText(), Full);
    EXPECT_FALSE(model.escape());

    // Escape selected everything, so the eight digits replace the whole text.
    model.type("99999999");
    // Entering makes the present text the one to go back to and clears the changed flag. The caret
    // is placed afterwards, in the order of a click that brings the focus.
    model.enter(); // a click brings the focus back
    model.placeCaret(3);
    EXPECT_EQ(model.restoreText(), "99:99'99\"99");
    EXPECT_FALSE(model.isChanged());
    EXPECT_EQ(model.caret(), 3);
}

TEST(MaskEditModel, SetTextKeepsOnlyDigitsAtDigitPositions)
{
    struct Row {
        std::string_view in, shown;
    };
    // Characters are taken by position, whatever separators the input has. In "0102" the second 0
    // stands at 2, a separator's place, and is dropped, and the 2 at position 3 becomes the first
    // minute digit. Input that is too short leaves positions empty, and what comes after the
    // eleventh is ignored.
    for (const Row& row :
         {Row{"01:02'03\"04", "01:02'03\"04"}, Row{"01.02.03.04", "01:02'03\"04"}, Row{"0102", "01:2_'__\"__"},
          Row{"", "__:__'__\"__"}, Row{"ab:12'x3\"45 and more", "__:12'_3\"45"}}) {
        MaskEditModel model;
        model.setText(row.in);
        EXPECT_EQ(model.shownText(), row.shown) << row.in;
        EXPECT_FALSE(model.isChanged());
    }
}

// Positions count as the widget's UTF-16 strings do, so that a character
// past ASCII stands in one position, one past U+FFFF in two.
TEST(MaskEditModel, SetTextFoldsEachCharacterPastAsciiIntoItsPositions)
{
    struct Row {
        std::string_view in, shown;
    };
    // Each odd character must take up the right number of positions, or the digits after it would
    // shift. The row with the NUL states its length, because a view made from a plain literal
    // would end at that character.
    for (const Row& row : {
             Row{"1\u00E9:34'56\"78", "1_:34'56\"78"},     // two bytes
             Row{"12:\u20AC4'56\"78", "12:_4'56\"78"},     // three bytes
             Row{"\U0001D7D8:34'56\"78", "__:34'56\"78"},  // four bytes, two positions; a mathematical digit is none
             Row{"\uFF111:34'56\"78", "_1:34'56\"78"},     // nor is a full-width one
             Row{"12:34'56\"7\U0001D11E", "12:34'56\"7_"}, // half of one in the last position
             Row{"\U0001D11E\U0001D11E5'67\"89", "__:_5'67\"89"}, // positions, not characters
             // In octal, so that the digit after a byte is no part of it.
             Row{"\3772:34'56\"78", "_2:34'56\"78"},                       // a stray byte
             Row{"\3032:34'56\"78", "_2:34'56\"78"},                       // a lead byte cut short
             Row{"\342\2022:34'56\"78", "_2:34'56\"78"},                   // a character cut short
             Row{std::string_view("\0002:34'56\"78", 11), "_2:34'56\"78"}, // a NUL
         }) {
        MaskEditModel model;
        model.setText(row.in);
        EXPECT_EQ(model.shownText(), row.shown) << row.in;
        EXPECT_FALSE(model.isChanged());
        // Setting the text leaves the caret at the start; only entering by the keyboard puts it on
        // the last digit.
        EXPECT_EQ(model.caret(), 0);
    }
}

// One call of replace with the state expected afterwards. The range is half open: 3 to 4 is the
// single character at 3, and 3 to 3 is a pure insertion.
struct ReplaceRow {
    const char* name;
    int start;
    int end;
    std::string_view text;
    MaskEditModel::UserIs user;
    bool edit; // what replace tells: false for no edit at all
    std::string_view shown;
    int caret;
    // At most one for a call, however many characters are refused, unlike typing. The whole text
    // as shown beeps too, although its digits all go in: after "01" the caret is already on 3, and
    // the colon is then behind it.
    int beeps;
    bool changed;
};

void PrintTo(const ReplaceRow& row, std::ostream* os) { *os << row.name; }

class Replace : public testing::TestWithParam<ReplaceRow> {};

// Assistive technology's edit of 00:00'00"00: in a field the user entered
// by the keyboard (all selected), or in one the user is not in.
TEST_P(Replace, FollowsTheRulesOfTyping)
{
    const ReplaceRow& row = GetParam();
    MaskEditModel model;
    model.setText(Zero);
    // Without the entry the caret stays at 0 and nothing is selected as a whole, which is why the
    // rows for a user elsewhere that make no edit expect 0 and not 10.
    if (row.user == MaskEditModel::UserIs::InField)
        model.enterByKeyboard();
    // A copy of the whole model, against which the selection is compared if the call turns out to
    // be no edit.
    const MaskEditModel before = model;
    EXPECT_EQ(model.replace(row.start, row.end, row.text, row.user), row.edit);
    EXPECT_EQ(model.shownText(), row.shown);
    EXPECT_EQ(model.caret(), row.caret);
    EXPECT_EQ(model.beeps(), row.beeps);
    EXPECT_EQ(model.isChanged(), row.changed);
    // A call that is no edit must also leave the selection made on entry, and not only the text.
    if (!row.edit) {
        EXPECT_EQ(model.selStart(), before.selStart());
        EXPECT_EQ(model.selLength(), before.selLength());
    }
    // A field the user is not in is never left changed: what it takes is
    // what Escape gives back.
    if (row.user == MaskEditModel::UserIs::Elsewhere) {
        EXPECT_EQ(model.restoreText(), model.shownText());
    }
}

constexpr auto InField = MaskEditModel::UserIs::InField;
constexpr auto Elsewhere = MaskEditModel::UserIs::Elsewhere;

// clang-format off
INSTANTIATE_TEST_SUITE_P(InTheField, Replace, testing::Values(
    ReplaceRow{"InsertDigits", 3, 3, "45", InField, true, "00:45'00\"00", 6, 0, true},
    ReplaceRow{"InsertOverASeparator", 0, 0, "123", InField, true, "12:30'00\"00", 4, 0, true},
    ReplaceRow{"InsertAtASeparatorGoesToTheNextDigit", 5, 5, "7", InField, true, "00:00'70\"00", 7, 0, true},
    ReplaceRow{"MoreDigitsThanTheRangeGoOn", 3, 5, "4567", InField, true, "00:45'67\"00", 9, 0, true},
    ReplaceRow{"ReplaceARange", 6, 11, "1", InField, true, "00:00'1_\"__", 7, 0, true},
    ReplaceRow{"TheWholeTextAsShown", 0, 11, "01:02'03\"04", InField, true, "01:02'03\"04", 11, 1, true},
    ReplaceRow{"DeleteARange", 0, 5, "", InField, true, "__:__'00\"00", 0, 0, true},
    ReplaceRow{"DeleteOneCharacter", 3, 4, "", InField, true, "00:_0'00\"00", 3, 0, true},
    ReplaceRow{"LettersRefused", 0, 0, "ab", InField, true, Zero, 0, 1, false},
    ReplaceRow{"NonAsciiRefused", 0, 0, "\u00E9\U0001D7D8", InField, true, Zero, 0, 1, false},
    ReplaceRow{"RefusedBetweenDigitsBeepsOnce", 0, 0, "1x2", InField, true, "12:00'00\"00", 3, 1, true},
    ReplaceRow{"InsertAtTheEndBeeps", 11, 11, "5", InField, true, Zero, 11, 1, false}));

// Nothing to put in and nothing to take out: no edit at all, so the field
// can still be left. A range is clamped to the text, and only its digit
// positions are emptied: a separator is no digit to blank, nor is the one
// after it.
INSTANTIATE_TEST_SUITE_P(NoEdit, Replace, testing::Values(
    ReplaceRow{"EmptyRangeWithNothing", 3, 3, "", InField, false, Zero, 10, 0, false},
    ReplaceRow{"ReversedRange", 5, 3, "", InField, false, Zero, 10, 0, false},
    ReplaceRow{"DeleteASeparator", 2, 3, "", InField, false, Zero, 10, 0, false},
    ReplaceRow{"DeleteTheLastSeparator", 8, 9, "", InField, false, Zero, 10, 0, false},
    ReplaceRow{"DeleteBeforeTheStart", -1, 0, "", InField, false, Zero, 10, 0, false},
    ReplaceRow{"DeleteFarBeforeTheStart", -5, 0, "", InField, false, Zero, 10, 0, false},
    ReplaceRow{"DeletePastTheEnd", 11, 14, "", InField, false, Zero, 10, 0, false},
    ReplaceRow{"ElsewhereToo", 2, 3, "", Elsewhere, false, Zero, 0, 0, false}));

// A range reaching over an end is cut to the text, so -3 to 2 acts as 0 to 2. The caret goes to
// the first digit position in the range: deleting 5 to 7 empties only 6 and leaves it there. An
// insertion at 40 is moved to 11, where a digit has no place and beeps.
INSTANTIATE_TEST_SUITE_P(Clamped, Replace, testing::Values(
    ReplaceRow{"DeleteADigitAndTheSeparatorAfterIt", 1, 3, "", InField, true, "0_:00'00\"00", 1, 0, true},
    ReplaceRow{"DeleteASeparatorAndTheDigitAfterIt", 5, 7, "", InField, true, "00:00'_0\"00", 6, 0, true},
    ReplaceRow{"DeleteFromBeforeTheStart", -3, 2, "", InField, true, "__:00'00\"00", 0, 0, true},
    ReplaceRow{"DeleteToPastTheEnd", 9, 20, "", InField, true, "00:00'00\"__", 9, 0, true},
    ReplaceRow{"InsertFarPastTheEnd", 40, 50, "1", InField, true, Zero, 11, 1, false}));

// Taken only whole, as the program's own text, or refused.
INSTANTIATE_TEST_SUITE_P(UserElsewhere, Replace, testing::Values(
    ReplaceRow{"ADigitReplaced", 3, 4, "7", Elsewhere, true, "00:70'00\"00", 4, 0, false},
    ReplaceRow{"ATimeCodeInserted", 0, 0, "12345678", Elsewhere, true, "12:34'56\"78", 11, 0, false},
    ReplaceRow{"TakenWithARefusedCharacter", 3, 4, "7x", Elsewhere, true, "00:70'00\"00", 4, 1, false},
    ReplaceRow{"DigitsDeleted", 0, 2, "", Elsewhere, true, Zero, 0, 1, false},
    ReplaceRow{"ARangeReplacedByOneDigit", 0, 5, "1", Elsewhere, true, Zero, 0, 1, false},
    ReplaceRow{"ALetter", 0, 0, "a", Elsewhere, true, Zero, 0, 1, false}));
// clang-format on

TEST(MaskEditModel, CopyAndCut)
{
    MaskEditModel model;
    model.setText(Full);
    model.enterByKeyboard();
    EXPECT_EQ(model.selectedText(), Full);

    model.placeCaret(4);
    EXPECT_EQ(model.selectedText(), "4") << "the character at the caret is selected";

    model.placeCaret(3);
    // The selection includes both 3 and 6, four characters with the apostrophe among them. Cutting
    // returns the separator but leaves it in the field.
    model.placeCaret(6, true);
    EXPECT_EQ(model.cut(), "34'5");
    EXPECT_EQ(model.shownText(), "12:__'_6\"78");
    EXPECT_EQ(model.caret(), 3);
    EXPECT_TRUE(model.isChanged());

    // At 11 nothing is selected, so the cut gives an empty string and alters nothing.
    model.move(MaskEditModel::CaretMove::ToEnd);
    EXPECT_EQ(model.cut(), "");
    EXPECT_EQ(model.shownText(), "12:__'_6\"78");
}

// A field's text cut while partly empty goes back in as it was.
TEST(MaskEditModel, PartlyEmptyCutPastesBack)
{
    MaskEditModel model;
    model.setText("12:34'__\"__");
    model.enterByKeyboard();
    const std::string clip = model.cut();
    EXPECT_EQ(model.shownText(), "__:__'__\"__");
    EXPECT_TRUE(model.paste(clip));
    EXPECT_EQ(model.shownText(), "12:34'__\"__");
    EXPECT_EQ(model.readText(), "12:34'  \"  ");
    // A paste may leave positions empty, but it counts as a change, so the field still cannot pass
    // the check.
    EXPECT_TRUE(model.checkFails());
}

struct PasteRow {
    const char* name;
    // Owns its text, since some rows build it at run time and a view would outlast it. It also
    // holds a NUL in the middle.
    std::string clip;
    bool taken;
    // What a taken paste shows.
    std::string shown = "01:02'03\"04";
};

// Printing the name alone also keeps the clip of 100000 characters and the binary one out of the
// test output.
void PrintTo(const PasteRow& row, std::ostream* os) { *os << row.name; }

// All rows start from the same filled field, so a refused paste can be told by the old text still
// being there.
class Paste : public testing::TestWithParam<PasteRow> {};

// A taken paste fills the whole field whatever was selected, each digit
// position with its digit or emptied; a refused one beeps and changes
// nothing.
TEST_P(Paste, FillsAllEightDigitsOrNothing)
{
    const PasteRow& row = GetParam();
    MaskEditModel model;
    model.setText(Full);
    model.enter();
    // Only the character at 4 is selected, so a paste that fills all positions shows that the
    // selection sets no bounds.
    model.placeCaret(4);
    EXPECT_EQ(model.paste(row.clip), row.taken);
    if (row.taken) {
        EXPECT_EQ(model.shownText(), row.shown);
        EXPECT_EQ(model.caret(), MaskEditModel::End);
        EXPECT_TRUE(model.isChanged());
        EXPECT_EQ(model.beeps(), 0);
    } else {
        EXPECT_EQ(model.shownText(), Full);
        EXPECT_EQ(model.caret(), 4);
        EXPECT_FALSE(model.isChanged());
        EXPECT_EQ(model.beeps(), 1);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Taken, Paste, testing::Values(
    PasteRow{"Colons", "01:02:03:04", true},
    PasteRow{"Semicolons", "01;02;03;04", true},
    PasteRow{"Dots", "01.02.03.04", true},
    PasteRow{"Bare", "01020304", true},
    PasteRow{"AsShown", "01:02'03\"04", true},
    PasteRow{"Blanks", "01 02 03 04", true},
    PasteRow{"SomeSeparatorsOnly", "01:0203.04", true},
    PasteRow{"TrimmedBlanksAndLineEnd", " \t01:02:03:04\r\n", true},
    // A field's own text, cut or copied while partly empty.
    PasteRow{"PartlyEmpty", "12:34'__\"__", true, "12:34'__\"__"},
    PasteRow{"EmptyHereAndThere", "_2:3_'5_\"_8", true, "_2:3_'5_\"_8"},
    PasteRow{"AllEmpty", "__:__'__\"__", true, "__:__'__\"__"},
    PasteRow{"PartlyEmptyWithLineEnd", "12:34'__\"__\n", true, "12:34'__\"__"}));

// Apart from blanks around it, a clip must be four pairs of digits with no more than one separator
// between two pairs. Seven digits are not padded and nine are not cut. With '_' in it, only the
// exact shape of the field will do: "12:34:__:__" is refused for its colons, though the same
// separators are fine between digits.
INSTANTIATE_TEST_SUITE_P(Refused, Paste, testing::Values(
    PasteRow{"Empty", "", false},
    PasteRow{"BlanksOnly", " \n ", false},
    PasteRow{"SevenDigits", "1:02:03:04", false},
    PasteRow{"NineDigits", "01:02:03:045", false},
    PasteRow{"ThreePairs", "01:02:03", false},
    PasteRow{"BareNineDigits", "010203040", false},
    PasteRow{"TwoSeparators", "01::02:03:04", false},
    PasteRow{"SeparatorInsideAPair", "0:102:03:04", false},
    PasteRow{"LeadingSeparator", ":01:02:03:04", false},
    PasteRow{"TrailingSeparator", "01:02:03:04:", false},
    PasteRow{"LetterAsSeparator", "01h02m03s04", false},
    PasteRow{"Letters", "ab:cd:ef:gh", false},
    PasteRow{"Negative", "-01:02:03:04", false},
    PasteRow{"FullWidthDigits", "０１:02:03:04", false},
    PasteRow{"NonAsciiSeparator", "01·02·03·04", false},
    PasteRow{"TrailingNonAscii", "01:02:03:04é", false},
    PasteRow{"EmbeddedNul", std::string("01:02:03:04\0", 12), false},
    PasteRow{"Binary", std::string("\xFF\xFE\x00\x01\x80", 5), false},
    PasteRow{"Long", std::string(100000, '1'), false},
    PasteRow{"TwoTimeCodes", "01:02:03:04 01:02:03:04", false},
    // Empty positions only in the field's own shape.
    PasteRow{"PartlyEmptyWithColons", "12:34:__:__", false},
    PasteRow{"PartlyEmptyBare", "1234____", false},
    PasteRow{"PartlyEmptyShort", "12:34'__\"_", false},
    PasteRow{"PartlyEmptyLong", "12:34'__\"___", false},
    PasteRow{"PartlyEmptySeparatorsSwapped", "12'34:__\"__", false},
    PasteRow{"EmptyMarkForASeparator", "12_34'__\"__", false},
    PasteRow{"PartlyEmptyWithALetter", "12:34'a_\"__", false},
    PasteRow{"PartlyEmptyNegative", "-2:34'__\"__", false}));
// clang-format on

// The drop-frame layout puts ';' before the frames: in the text, in the
// text Escape restores and in the separator that jumps to the frames; the
// digits, the caret and the selection stay.
TEST(MaskEditModel, LayoutChangesOnlyTheSeparators)
{
    // Nothing is entered here: setText alone already sets the text to restore, which the change of
    // layout has to rewrite as well.
    MaskEditModel model;
    model.setText("12:34'56\"78");
    model.placeCaret(3);
    model.placeCaret(6, true);
    model.setLayout(tempirel::core::WindowDropFrameLayout);
    EXPECT_EQ(model.shownText(), "12:34'56;78");
    EXPECT_EQ(model.restoreText(), "12:34'56;78");
    EXPECT_EQ(model.separatorAt(8), ';');
    EXPECT_EQ(model.selStart(), 3);
    EXPECT_EQ(model.selLength(), 4);
    EXPECT_FALSE(model.isChanged());

    model.placeCaret(6);
    model.typeChar(U'"'); // the window's separator no longer jumps
    EXPECT_EQ(model.beeps(), 1);
    model.typeChar(U';');
    EXPECT_EQ(model.caret(), 9);
    // Makes a change in the new layout, so that the Escape after it shows the restored text with
    // ';' and not the separator it was set with.
    model.type("05");
    EXPECT_TRUE(model.escape());
    EXPECT_EQ(model.shownText(), "12:34'56;78");

    model.setLayout(tempirel::core::WindowLayout);
    EXPECT_EQ(model.shownText(), "12:34'56\"78");
}

// A partly empty field's text pastes back in the drop-frame layout too.
TEST(MaskEditModel, PartlyEmptyTextPastesBackInDropFrame)
{
    MaskEditModel model;
    // Set before the text, so that the shown text has ';' before the frames. Empty positions are
    // pasted only in the field's own shape, and that shape must follow the layout.
    model.setLayout(tempirel::core::WindowDropFrameLayout);
    model.setText("12:34'__;__");
    const std::string shown = model.shownText();
    EXPECT_TRUE(model.paste(shown));
    EXPECT_EQ(model.shownText(), shown);
}

// Only the separator before the last pair decides: "01:00'00;00" gives true. A clip that the paste
// would refuse gives false even with a semicolon in that place. The function is called without a
// model, so no field's layout has a part in the answer.
TEST(MaskEditModel, PastedSemicolonFrames)
{
    const struct {
        const char* clip;
        bool semicolonFrames;
    } rows[] = {
        {"01:00:00;00", true},
        {"01;00;00;00", true},
        {"01:00'00;00", true},
        {" 01:00:00;00 ", true},
        {"01:00:00:00", false},
        {"01.00.00.00", false},
        {"01:00'00\"00", false},
        // Not taken by the paste at all.
        {"-01:00:00;00", false},
        {"00:00:00;119", false},
        {"ab;cd", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MaskEditModel::pastedSemicolonFrames(row.clip), row.semicolonFrames) << row.clip;
}

} // namespace
