/*
 * Drives MaskEditModel directly, with no widget, and checks the text, caret, selection, beep count
 * and changed flag it ends with. Most cases are table rows: a small script player turns a string
 * into typing, keys and mouse actions on a fresh model, and a second table feeds clipboard texts
 * to paste. The plain tests cover steps a script cannot express, such as reading state between
 * calls or the return values of escape and cut. Positions run from 0 to 10 over the eleven
 * characters, with 11 as the end, and an empty digit position shows as an underscore but reads as
 * a blank.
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
    // Each pass removes one run of typed text or one token from the front, so the loop ends when
    // the script is used up.
    while (!keys.empty()) {
        if (keys.front() != '<') {
            // With no further token find returns npos, and substr then takes all that is left. A
            // "<" always opens a token, so a script cannot type that character.
            const auto typed = keys.substr(0, keys.find('<'));
            // The run goes in as one call, so the bytes of a multi-byte character stay together
            // and can be counted as one character.
            model.type(typed);
            keys.remove_prefix(typed.size());
            continue;
        }
        const auto close = keys.find('>');
        // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would take nothing away
        // and the same token would come round forever. The assertion returns from play only; the
        // caller's checks still run.
        ASSERT_NE(close, std::string_view::npos) << "unclosed token in the script";
        std::string_view token = keys.substr(1, close - 1);
        keys.remove_prefix(close + 1);

        // For "<S-Left>" the token is "S-Left", which leaves "Left" with shift set. The flag is
        // passed on by the four caret moves; the other tokens take no notice of it.
        const bool shift = token.substr(0, 2) == "S-";
        if (shift)
            token.remove_prefix(2);
        // Whole names are compared first, then Click and Drag by their prefix, with the rest read
        // as a position. Taking a prefix of a shorter token is harmless because substr cuts the
        // length to what is there.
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

// One script and the full state expected after it.
struct KeyRow {
    const char* name;
    std::string_view start; // entered by the keyboard: all selected
    std::string_view keys;
    std::string_view text;
    // 0 to 11, where 11 is behind the last digit.
    int caret;
    // The overwrite caret counts as a selection of the character it stands on. A resting caret
    // therefore has selStart equal to caret and a length of 1, or 0 at position 11, where there is
    // no character.
    int selStart;
    int selLength;
    // Total over the whole script, not just for its last key.
    int beeps;
    // Tells whether an edit took place since the entry or the last Escape, not whether the text
    // differs: overtyping a 1 with a 1 gives true.
    bool changed;
};

// GoogleTest numbers the rows of a suite, so this name is what identifies a row when it fails.
void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

class KeySequences : public testing::TestWithParam<KeyRow> {};

// Example, DigitsSkipSeparators: with all selected, 9 empties the eight digit positions and goes
// to 0, 0 goes to 1, the caret passes over the colon to 3, and 1 goes there. That leaves
// "90:1_'__\"__" with the caret on 4 and one character selected.
TEST_P(KeySequences, TextCaretSelectionBeeps)
{
    const KeyRow& row = GetParam();
    MaskEditModel model;
    // Set before entering, because entering notes the current text as the one Escape restores.
    model.setText(row.start);
    // Selects all eleven characters with the caret on 10, so a script without a click starts by
    // acting on the whole text.
    model.enterByKeyboard();
    play(model, row.keys);
    EXPECT_EQ(model.shownText(), row.text);
    EXPECT_EQ(model.caret(), row.caret);
    EXPECT_EQ(model.selStart(), row.selStart);
    EXPECT_EQ(model.selLength(), row.selLength);
    EXPECT_EQ(model.beeps(), row.beeps);
    EXPECT_EQ(model.isChanged(), row.changed);
}

constexpr std::string_view Zero = "00:00'00\"00";
// Eight different digits, so one that is moved, lost or taken from the wrong place shows up in the
// result.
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

// A typed separator jumps to the next field only if it is the one that closes the current field;
// otherwise it beeps and the caret stays. With everything selected the current field is the hours,
// although the caret is on 10, so a colon leads to 3. A jump empties nothing and does not count as
// a change: in "1:2'3" the gaps come from the first digit having emptied the selection.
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

// Beeps are counted by character, not by byte, so "é€𝄞" gives three. The three stray bytes give
// two, the last one having the form of a UTF-8 continuation byte. Blanks, dots and semicolons are
// refused here although paste takes them as separators. A refused character leaves caret and
// selection alone, so "1x2" still fills positions 0 and 1.
INSTANTIATE_TEST_SUITE_P(Refused, KeySequences, testing::Values(
    KeyRow{"LetterKeepsTheSelection", Full, "a", Full, 10, 0, 11, 1, false},
    KeyRow{"BlankMinusAndOtherSeparators", Full, "<Click3> -;.", Full, 3, 3, 1, 4, false},
    KeyRow{"EachNonAsciiCharacterBeepsOnce", Full, "<Click3>é€𝄞", Full, 3, 3, 1, 3, false},
    KeyRow{"FullWidthDigitIsNoDigit", Full, "<Click3>１", Full, 3, 3, 1, 1, false},
    KeyRow{"StrayBytes", Full, "<Click3>\xFF\xFE\x80", Full, 3, 3, 1, 2, false},
    KeyRow{"ControlCharacters", Full, "<Click3>\t\r\x7F", Full, 3, 3, 1, 3, false},
    KeyRow{"RefusedBetweenDigits", Zero, "1x2", "12:__'__\"__", 3, 3, 1, 1, true}));

// Delete empties the character at the caret and stays; Backspace first steps back to the previous
// digit position, from 3 over the colon to 1, and empties that. On a longer selection both do the
// same: its digits are emptied, its separators stay and the caret goes to its start. A drag
// includes both end characters, so 1 to 6 empties 1, 3, 4 and 6. With nothing to act on, neither
// key beeps or marks a change.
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

// A selection runs from the anchor's character to the caret's, both included: Shift+Left from 3
// lands on 1 and covers 1 to 3, length 3. With Shift the caret stops on the last digit, 10;
// without it, it can reach 11. A plain arrow drops a longer selection, Left going to its start and
// Right to the digit after its end.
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

// Escape acts only on a changed field. It brings the text back, clears the changed flag and
// selects everything, so the next digit empties the field again. Unchanged, even the caret stays
// where it was, as after a separator jump.
INSTANTIATE_TEST_SUITE_P(Escape, KeySequences, testing::Values(
    KeyRow{"UnchangedEscapeDoesNothing", Full, "<Click4><Esc>", Full, 4, 4, 1, 0, false},
    KeyRow{"EscapeRestoresAndSelectsAll", Full, "<Click3>9<Del><Esc>", Full, 10, 0, 11, 0, false},
    KeyRow{"EscapeAfterEmptying", Full, "<Del><Esc>", Full, 10, 0, 11, 0, false},
    KeyRow{"TypingAgainAfterEscape", Full, "5<Esc>5", "5_:__'__\"__", 1, 1, 1, 0, true},
    KeyRow{"SeparatorJumpIsNoChange", Full, "<Click3>'<Esc>", Full, 6, 6, 1, 0, false}));

// A failed check beeps once and moves the caret to the first empty position, wherever it was
// before. The text and the changed flag stay: "123" fills 0, 1 and 3, so the caret goes to 4.
INSTANTIATE_TEST_SUITE_P(Check, KeySequences, testing::Values(
    KeyRow{"CaretGoesToTheFirstEmptyPosition", Zero, "123<Fail>", "12:3_'__\"__", 4, 4, 1, 1, true},
    KeyRow{"FirstEmptyBeforeTheCaret", Full, "<Click1><Del><End><Fail>", "1_:34'56\"78", 1, 1, 1, 1, true},
    KeyRow{"EmptyFramesOnly", Full, "<Click10><Del><Home><Fail>", "12:34'56\"7_", 10, 10, 1, 1, true}));
// clang-format on

TEST(MaskEditModel, StartsWithTheInitialTextUnchanged)
{
    const MaskEditModel model;
    EXPECT_EQ(model.shownText(), "00:00'00\"00");
    EXPECT_EQ(model.readText(), "00:00'00\"00");
    EXPECT_FALSE(model.isChanged());
    EXPECT_TRUE(model.isComplete());
}

TEST(MaskEditModel, ReadTextHasBlanksForEmptyPositions)
{
    MaskEditModel model;
    model.enterByKeyboard();
    model.type("1");
    EXPECT_EQ(model.readText(), "1 :  '  \"  ");
    // The caret is on 1, which is already empty, so Delete has no visible effect. Backspace then
    // steps to 0 and empties the one digit left.
    model.deleteForward();
    model.backspace();
    EXPECT_EQ(model.readText(), "  :  '  \"  ");
}

TEST(MaskEditModel, CheckFailsOnlyForAChangedIncompleteField)
{
    MaskEditModel model;
    model.setText("12:3_'__\"__"); // only a failed exit leaves such a text behind
    EXPECT_EQ(model.firstEmptyPosition(), 4);
    EXPECT_FALSE(model.checkFails()) << "not changed since entered";

    model.enterByKeyboard();
    model.type("12345678");
    EXPECT_FALSE(model.checkFails()) << "complete";
    EXPECT_EQ(model.firstEmptyPosition(), -1);

    // Eight digits leave the caret at the end, so Backspace empties position 10. The field is now
    // both changed and incomplete, and only the two together fail the check.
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
    // The caret is already on 6, the first empty position, so the 3 typed next goes there. The
    // text noted at entry is still Full.
    model.failCheck();
    model.type("3");
    EXPECT_EQ(model.shownText(), "11:22'3_\"__");
    // The return value tells whether anything was restored, so the second call below gives false.
    EXPECT_TRUE(model.escape());
    EXPECT_EQ(model.shownText(), Full);
    EXPECT_FALSE(model.escape());

    model.type("99999999");
    // Entering again notes the present text for Escape and clears the changed flag, but unlike
    // entry by keyboard it leaves the caret for the click to place.
    model.enter(); // a click brings the focus back
    model.placeCaret(3);
    EXPECT_EQ(model.restoreText(), "99:99'99\"99");
    EXPECT_FALSE(model.isChanged());
    EXPECT_EQ(model.caret(), 3);
}

TEST(MaskEditModel, SetTextKeepsOnlyDigitsAtDigitPositions)
{
    // Characters are taken by position and not collected: in "0102" the second 0 falls on the
    // colon's place and is lost, and the 2 lands on 3. Anything beyond eleven characters is
    // dropped. Paste, in contrast, sorts eight bare digits into their fields.
    struct Row {
        std::string_view in, shown;
    };
    for (const Row& row :
         {Row{"01:02'03\"04", "01:02'03\"04"}, Row{"01.02.03.04", "01:02'03\"04"}, Row{"0102", "01:2_'__\"__"},
          Row{"", "__:__'__\"__"}, Row{"ab:12'x3\"45 and more", "__:12'_3\"45"}}) {
        MaskEditModel model;
        model.setText(row.in);
        EXPECT_EQ(model.shownText(), row.shown) << row.in;
        EXPECT_FALSE(model.isChanged());
    }
}

TEST(MaskEditModel, CopyAndCut)
{
    MaskEditModel model;
    model.setText(Full);
    model.enterByKeyboard();
    EXPECT_EQ(model.selectedText(), Full);

    model.placeCaret(4);
    EXPECT_EQ(model.selectedText(), "4") << "the character at the caret is selected";

    model.placeCaret(3);
    model.placeCaret(6, true);
    // The cut text includes the separator inside the selection, while in the field only the digits
    // 3, 4 and 5 are emptied.
    EXPECT_EQ(model.cut(), "34'5");
    EXPECT_EQ(model.shownText(), "12:__'_6\"78");
    EXPECT_EQ(model.caret(), 3);
    EXPECT_TRUE(model.isChanged());

    // At the end no character is selected, so cut returns an empty text and leaves the field
    // alone.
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
    // The clip holds the shown form, with underscores and not blanks for the empty positions; that
    // form is the one paste recognises as a partly empty field.
    const std::string clip = model.cut();
    EXPECT_EQ(model.shownText(), "__:__'__\"__");
    EXPECT_TRUE(model.paste(clip));
    EXPECT_EQ(model.shownText(), "12:34'__\"__");
    EXPECT_EQ(model.readText(), "12:34'  \"  ");
    EXPECT_TRUE(model.checkFails());
}

struct PasteRow {
    const char* name;
    // A std::string and not a plain pointer, because some rows contain a NUL byte.
    std::string clip;
    bool taken;
    // What a taken paste shows.
    std::string shown = "01:02'03\"04";
};

void PrintTo(const PasteRow& row, std::ostream* os) { *os << row.name; }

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
    // Position 4 is neither the start nor the end, so an unwanted caret move shows when a paste is
    // refused, and a taken one must visibly move it to the end.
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

// Apart from blanks and line ends around it, a clip must be eight digits with at most one
// separator between pairs, or the field's exact eleven-character shape with underscores for
// missing digits. "0:102:03:04" has eight digits but splits a pair; "12:34:__:__" has gaps but the
// wrong separators. The rows with a NUL byte give their length explicitly, since otherwise the
// string would end before it and "01:02:03:04" would be taken.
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

} // namespace
