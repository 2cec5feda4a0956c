#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FrameUnt.h"
#include "RecordingDialog.h"
#include "TimeCodeLayout.h"
#include "TimeCodePrinter.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

struct Reading {
    std::string text;
    TTimeCode timeCode;
    std::vector<std::string> quotedPieces; // one message per piece, in order
};

void PrintTo(const Reading& row, std::ostream* os) { *os << "'" << row.text << "'"; }

class TextToTimeCodeReads : public testing::TestWithParam<Reading> {};

TEST_P(TextToTimeCodeReads, FieldsAndMessages)
{
    const Reading& row = GetParam();
    RecordingDialog dialog;
    TTimeCode tc{7, 7, 7, 7};
    TextToTimeCode(row.text, tc, dialog);
    EXPECT_EQ(tc, row.timeCode);
    std::vector<std::string> expected;
    for (const auto& piece : row.quotedPieces)
        expected.push_back(notANumberMessage(piece));
    EXPECT_EQ(dialog.messages, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, TextToTimeCodeReads,
    testing::Values(Reading{"00:01'30\"00", {0, 1, 30, 0}, {}},
                    Reading{"12:34'56\"78", {12, 34, 56, 78}, {}}, // no range check
                    Reading{"99:99'99\"99", {99, 99, 99, 99}, {}},
                    Reading{"00.00.00.00", {0, 0, 0, 0}, {}},            // separators are not looked at
                    Reading{"0/:00'00\"0:", {0, 0, 0, 0}, {"0/", "0:"}}, // the bytes around the digits
                    Reading{"12é34'56\"78", {12, 34, 56, 78}, {}},       // a two-byte separator
                    Reading{"01:02'03\"04 and more", {1, 2, 3, 4}, {}}, Reading{"1234567890a", {12, 45, 78, 0}, {"0a"}},
                    Reading{"  :  '  \"  ", {0, 0, 0, 0}, {"  ", "  ", "  ", "  "}},
                    Reading{" 5:5 '00\"00", {5, 0, 0, 0}, {"5 "}}, // blank then digit reads silently
                    Reading{"12:3 '  \"  ", {12, 0, 0, 0}, {"3 ", "  ", "  "}},
                    Reading{"-1:-2'-3\"-4", {-1, -2, -3, -4}, {}}, Reading{"+1:+2'00\"00", {1, 2, 0, 0}, {}},
                    Reading{"$F:xA'0X\"+9", {15, 10, 0, 9}, {"0X"}},
                    Reading{"Xf:$0'0x\"ab", {15, 0, 0, 0}, {"0x", "ab"}},
                    // A character counts once whatever its bytes: "é" is one character.
                    Reading{"é1:00'00\"00", {0, 0, 0, 0}, {"é1"}}, Reading{"01:02'03\"0€", {1, 2, 3, 0}, {"0€"}},
                    Reading{"ééééééééééé", {0, 0, 0, 0}, {"éé", "éé", "éé", "éé"}},
                    Reading{"1€:2€'3€\"45", {0, 0, 0, 45}, {"1€", "2€", "3€"}},
                    // A byte that starts no UTF-8 character counts as one character.
                    Reading{"\xFF"
                            "1:00'00\"12",
                            {0, 0, 0, 12},
                            {"\xFF"
                             "1"}},
                    Reading{"\xC3"
                            "1:00'00\"12",
                            {0, 0, 0, 12},
                            {"\xC3"
                             "1"}},
                    Reading{"01:02'03\"0\xE2\x82", {1, 2, 3, 0}, {"0\xE2"}}, // truncated character
                    // Shorter texts give shorter pieces; an empty piece reads silently.
                    Reading{"12:3", {12, 3, 0, 0}, {}}, Reading{"", {0, 0, 0, 0}, {}},
                    Reading{"12:34'56\"7", {12, 34, 56, 7}, {}}));

// An error raised while a message is shown ends the reading at that piece:
// the fields before it are stored, the later ones are left alone.
TEST(TextToTimeCode, ErrorFromTheDialogStopsAtThatPiece)
{
    struct ThrowingDialog : MessageDialog {
        void showMessage(std::string_view) override { throw std::runtime_error("dialog failed"); }
    } dialog;
    TTimeCode tc{7, 7, 7, 7};
    EXPECT_THROW(TextToTimeCode("12:34'a \"56", tc, dialog), std::runtime_error);
    EXPECT_EQ(tc, (TTimeCode{12, 34, 7, 7}));
}

TEST(StrToIntOrZero, EmptyAndSingleBlankAreSilentZeros)
{
    struct Row {
        std::string text;
        std::int32_t value;
        bool message;
    };
    const Row rows[] = {{"", 0, false},    {" ", 0, false}, {"  ", 0, true}, {"-3", -3, false},
                        {"$A", 10, false}, {"ab", 0, true}, {"5 ", 0, true}};
    for (const auto& row : rows) {
        RecordingDialog dialog;
        EXPECT_EQ(StrToIntOrZero(row.text, dialog), row.value) << "'" << row.text << "'";
        EXPECT_EQ(dialog.messages.size(), row.message ? 1u : 0u) << "'" << row.text << "'";
    }
}

// The message spelt out here on purpose: the one check of its exact text.
TEST(StrToIntOrZero, MessageQuotesThePieceUnchanged)
{
    RecordingDialog dialog;
    StrToIntOrZero("ab", dialog);
    ASSERT_EQ(dialog.messages.size(), 1u);
    EXPECT_EQ(dialog.messages[0], "A seqüência \"ab\" não é um valor inteiro válido. O valor considerado foi zero.");
}

TEST(NotANumberPiece, FindsThePieceOfTheMessageOnly)
{
    // Pieces with quotes, the message's own words or nothing come back whole.
    for (const std::string_view piece : {"ab", "", "\"", "\" não é", "A seqüência \"5 ", "é\n"})
        EXPECT_EQ(notANumberPiece(notANumberMessage(piece)), piece) << "'" << piece << "'";

    const std::string message = notANumberMessage("ab");
    for (const std::string_view other :
         {std::string_view(), NotANumberBefore, NotANumberAfter, std::string_view(message).substr(1),
          std::string_view(message).substr(0, message.size() - 1), std::string_view("Division by zero")})
        EXPECT_FALSE(notANumberPiece(other)) << "'" << other << "'";
}

TEST(TimeCodeToText, WritesTensAndUnitsOfEachField)
{
    struct Row {
        TTimeCode timeCode;
        std::string text;
    };
    const Row rows[] = {
        {{0, 1, 30, 0}, "00:01'30\"00"},
        {{1, 2, 3, 4}, "01:02'03\"04"},
        {{99, 59, 59, 29}, "99:59'59\"29"},
        {{100, 0, 0, 0}, "100:00'00\"00"}, // hours are not reduced
        {{199, 59, 59, 28}, "199:59'59\"28"},
        {{0, 75, 0, 0}, "00:75'00\"00"},
        {{19884, 6, 28, 7}, "19884:06'28\"07"},
        {{INT32_MAX, 0, 0, 0}, "2147483647:00'00\"00"},
        // Mixed signs (only negative frame rates give them) keep each part's sign.
        {{0, 0, -1, 15}, "00:00'0-1\"15"},
        {{1, 0, 0, -5}, "01:00'00\"0-5"},
        {{-15, 0, 0, 1}, "-1-5:00'00\"01"},
        {{-10, 20, -123, 0}, "-10:20'-12-3\"00"},
        {{-1130, -4, 38, 49}, "-1130:0-4'38\"49"},
        {{INT32_MIN, 1, 0, 0}, "-214748364-8:01'00\"00"},
        // Zero or negative fields: a negative duration, sign and magnitude.
        {{0, 0, -1, -15}, "-00:00'01\"15"},
        {{0, 0, -1, -1}, "-00:00'01\"01"},
        {{-1, 0, 0, -1}, "-01:00'00\"01"},
        {{0, 0, 0, -5}, "-00:00'00\"05"},
        {{-100, 0, 0, 0}, "-100:00'00\"00"},
        {{-19884, -6, -28, -8}, "-19884:06'28\"08"},
        {{INT32_MIN, INT32_MIN, 0, -9}, "-2147483648:2147483648'00\"09"},
        {{0, 0, 0, 0}, "00:00'00\"00"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TimeCodeToText(row.timeCode).view(), row.text);
}

// What is written reads back as the same fields while they fit two digits.
TEST(TimeCodeText, WrittenTextReadsBack)
{
    for (const TTimeCode tc :
         {TTimeCode{0, 0, 0, 0}, TTimeCode{1, 2, 3, 4}, TTimeCode{99, 59, 59, 29}, TTimeCode{10, 0, 9, 90}}) {
        RecordingDialog dialog;
        TTimeCode read;
        TextToTimeCode(TimeCodeToText(tc).view(), read, dialog);
        EXPECT_EQ(read, tc);
        EXPECT_TRUE(dialog.messages.empty());
    }
}

// The layout the reader, the writer and the time code field share, held
// against the text it describes, and one position past it at either end.
TEST(TimeCodeLayout, DigitsAndSeparatorsStandWhereTheTextHasThem)
{
    const std::string_view text = "12:34'56\"78";
    ASSERT_EQ(TimeCodeLength, static_cast<int>(text.size()));
    for (int position = -1; position <= TimeCodeLength; ++position) {
        const bool inside = position >= 0 && position < TimeCodeLength;
        const char c = inside ? text[static_cast<std::size_t>(position)] : '\0';
        const bool digit = c >= '0' && c <= '9';
        EXPECT_EQ(isTimeCodeDigitPosition(position), digit) << "position " << position;
        EXPECT_EQ(timeCodeSeparatorAt(position), digit ? '\0' : c) << "position " << position;
    }
    for (int field = 0; field < TimeCodeFieldCount; ++field)
        EXPECT_EQ(text.substr(static_cast<std::size_t>(timeCodePieceStart(field)), TimeCodePieceLength),
                  std::to_string(12 + 22 * field))
            << "field " << field;
}

} // namespace
