// The one reader of a time code's forms, and the one writer's layouts read
// back by it.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "IntegerArithmetic.h"
#include "TimeCodePrinter.h"
#include "TimeCodeReader.h"
#include "TimeCodeWriter.h"

using namespace tempirel::core;

namespace {

// The flags describe an accepted text only; a refused row leaves them at their defaults and they
// are not compared.
struct ReaderRow {
    std::string text;
    // Nothing: refused.
    std::optional<std::array<std::string_view, 4>> pieces;
    // The sign is reported here and stays out of the pieces: -100:40:42:09 gives the piece 100 and
    // true.
    bool negative = false;
    // Only the separator before the frames decides this: 01:02:03;04 sets it, while 01;02;03:04
    // does not.
    bool semicolonFrames = false;
    // Set when pieces are still the field's blanks, as in 12:34'__"__. Such a text is accepted as
    // a form although it has no value.
    bool partlyEmpty = false;
};

} // namespace

TEST(TimeCodeReader, Forms)
{
    using P = std::array<std::string_view, 4>;
    // The views point into string literals, so they outlive the table that copies them.
    const P usual{"01", "02", "03", "04"};
    // clang-format off
    const std::vector<ReaderRow> rows{
        // The window's text and the pasted forms.
        {"01:02'03\"04", usual},
        {"01:02:03:04", usual},
        {"01;02;03;04", usual, false, true},
        {"01:02:03;04", usual, false, true},
        {"01;02;03:04", usual},
        {"01.02.03.04", usual},
        {"01020304", usual},
        {"0102:03:04", usual},
        {" \t01:02:03:04\r\n", usual},
        {"\v\f01:02:03:04\v", usual}, // every blank of the core's one rule
        // What the writer writes beyond two digits and a sign.
        {"100:40'42\"09", P{"100", "40", "42", "09"}},
        {"00:00:00;119", P{"00", "00", "00", "119"}, false, true},
        {"-00:00'01\"15", P{"00", "00", "01", "15"}, true},
        {"-00:00:01;15", P{"00", "00", "01", "15"}, true, true},
        {"-2147483647:00'00\"00", P{"2147483647", "00", "00", "00"}, true},
        {"01:00'00;00", P{"01", "00", "00", "00"}, false, true},
        {"-100:40:42:09", P{"100", "40", "42", "09"}, true},
        {"-01:02:03:04", P{"01", "02", "03", "04"}, true},
        // A field's partly empty text, as shown.
        {"12:34'__\"__", P{"12", "34", "__", "__"}, false, false, true},
        {"__:__'__\"__", P{"__", "__", "__", "__"}, false, false, true},
        {" 12:34'__\"__\n", P{"12", "34", "__", "__"}, false, false, true},
        {"12:34'__;__", P{"12", "34", "__", "__"}, false, true, true}, // the field in drop-frame
        // Refused.
        {"", std::nullopt},
        {"\v", std::nullopt},
        {"\xc2\xa0" "01:02:03:04", std::nullopt}, // a no-break space is no blank
        {"1:02:03:04", std::nullopt},
        {"01:02:03:045", std::nullopt},   // a long piece starts with no 0
        {"00:00:01:000", std::nullopt},
        {"01.02.03.045", std::nullopt},   // three-digit frames only in a written layout
        {"00:00:00;045", std::nullopt},   // a long piece starts with no 0
        {"0100:40'42\"09", std::nullopt},
        {"100.40.42.09", std::nullopt},
        {"01:002'03\"04", std::nullopt},  // minutes and seconds have two digits
        {"-01;02;03;04", std::nullopt},   // a sign only in a written layout
        {"-01020304", std::nullopt},
        {"--00:00'01\"15", std::nullopt},
        {"- 00:00'01\"15", std::nullopt},
        {"01::02:03:04", std::nullopt},
        {"01_02_03_04", std::nullopt},
        {"12:34:__:__", std::nullopt},
        {"12:34;__\"__", std::nullopt},
        {"-2:34'__\"__", std::nullopt},
        {"12:34'a_\"__", std::nullopt},
        {"01:02:03:04 # a note", std::nullopt},
        {"０1:02:03:04", std::nullopt},
    };
    // clang-format on
    for (const ReaderRow& row : rows) {
        // The text belongs to the table, which outlives the result, so pieces that are views into
        // it stay valid through the checks below.
        const auto read = readTimeCodeText(row.text);
        // A disagreement ends the test here, since the lines below dereference both the result and
        // the expected pieces.
        ASSERT_EQ(read.has_value(), row.pieces.has_value()) << row.text;
        if (!read)
            continue;
        // Pieces compare as text, so leading zeros count: 09 must come back as 09, not as 9.
        EXPECT_EQ(read->pieces, *row.pieces) << row.text;
        EXPECT_EQ(read->negative, row.negative) << row.text;
        EXPECT_EQ(read->semicolonFrames, row.semicolonFrames) << row.text;
        EXPECT_EQ(read->partlyEmpty, row.partlyEmpty) << row.text;
    }
}

TEST(TimeCodeReader, PiecesValue)
{
    // The reader's result is dereferenced unchecked, so this may be given only texts whose form
    // the reader accepts. What it tests is the second step, where an accepted form can still lack
    // a value.
    const auto value = [](std::string_view text) -> std::optional<TTimeCode> {
        TTimeCode fields;
        if (!piecesValue(*readTimeCodeText(text), fields))
            return std::nullopt;
        return fields;
    };
    EXPECT_EQ(value("100:40'42\"09"), (TTimeCode{100, 40, 42, 9}));
    // The value is the magnitude alone: the minus sign is dropped and the hours come out as
    // +2147483647. Frames of 119 pass because no rate is known here to limit them.
    EXPECT_EQ(value("-2147483647:00'00\"119"), (TTimeCode{INT32_MAX, 0, 0, 119}));
    // One above INT32_MAX: the form is accepted, but the hours do not fit a 32-bit field.
    EXPECT_EQ(value("2147483648:00'00\"00"), std::nullopt);
    EXPECT_EQ(value("12:34'__\"__"), std::nullopt);
}

struct WriterRow {
    TTimeCode fields;
    // The sign is given apart from the fields, which may then hold either sign: {0, 0, 1, 15} and
    // {0, 0, -1, -15} are both written as a minus followed by magnitudes.
    bool negative;
    TimeCodeLayout layout;
    std::string text;
    bool readsBack; // as the fields' magnitudes and the sign
};

TEST(TimeCodeWriter, LayoutsAndReadingBack)
{
    // clang-format off
    const std::vector<WriterRow> rows{
        {{1, 2, 3, 4}, false, WindowLayout, "01:02'03\"04", true},
        {{1, 2, 3, 4}, false, DropFrameLayout, "01:02:03;04", true},
        {{1, 2, 3, 4}, false, WindowDropFrameLayout, "01:02'03;04", true},
        {{1, 2, 3, 4}, false, EditingLayout, "01:02:03:04", true},
        {{0, 0, 1, 15}, true, EditingLayout, "-00:00:01:15", true},
        {{25, 0, 0, 0}, false, WindowDropFrameLayout, "25:00'00;00", true},
        {{100, 40, 42, 9}, false, WindowLayout, "100:40'42\"09", true},
        {{0, 0, 0, 119}, false, DropFrameLayout, "00:00:00;119", true},
        {{0, 0, -1, -15}, true, WindowLayout, "-00:00'01\"15", true},
        {{0, 0, 1, 15}, true, DropFrameLayout, "-00:00:01;15", true},
        {{-INT32_MAX, -59, -59, -29}, true, WindowLayout, "-2147483647:59'59\"29", true},
        {{INT32_MIN, 0, 0, 0}, true, WindowLayout, "-2147483648:00'00\"00", false}, // above the reader's 31 bits
        // A negative field outside a negative duration: tens and units, each
        // with its sign.
        {{1, -15, -5, -10}, false, WindowLayout, "01:-1-5'0-5\"-10", false},
        {{0, 0, 0, INT32_MIN}, false, WindowLayout, "00:00'00\"-214748364-8", false},
    };
    // clang-format on
    for (const WriterRow& row : rows) {
        // With the negative flag set, even INT32_MIN hours are written by magnitude, as
        // 2147483648. Without it a negative field is split into tens and units, so -15 becomes
        // -1-5.
        const std::string text = timeCodeString(row.fields, row.negative, row.layout);
        EXPECT_EQ(text, row.text);
        const auto read = readTimeCodeText(text);
        TTimeCode value;
        // Reading back takes both steps, the form and then the value, and the short circuit keeps
        // an empty result from being dereferenced. A mismatch has to stop the test because read is
        // used again below.
        ASSERT_EQ(read && piecesValue(*read, value), row.readsBack) << text;
        if (!row.readsBack)
            continue;
        // The casts hold because the row with INT32_MIN hours, whose magnitude 2147483648 exceeds
        // a signed 32-bit field, does not read back and has been skipped. For -59 the expected
        // value is 59.
        const TTimeCode magnitudes{static_cast<std::int32_t>(magnitude(row.fields.Hours)),
                                   static_cast<std::int32_t>(magnitude(row.fields.Minutes)),
                                   static_cast<std::int32_t>(magnitude(row.fields.Seconds)),
                                   static_cast<std::int32_t>(magnitude(row.fields.Frames))};
        EXPECT_EQ(value, magnitudes) << text;
        EXPECT_EQ(read->negative, row.negative) << text;
        // The last separator of a layout stands before the frames, so the semicolon written there
        // is what lets the reader recognise a drop-frame text.
        EXPECT_EQ(read->semicolonFrames, row.layout.separators.back() == ';') << text;
    }
}

TEST(TimeCodeWriter, Digits)
{
    // The longest value, UINT64_MAX, has 20 digits, so 24 characters hold every case below.
    // Raising a minimum width beyond 24 would need a larger buffer.
    char buffer[24];
    const auto digits = [&buffer](std::uint64_t value, int minDigits) {
        // The return value marks where the digits end, so no terminating zero is relied on.
        // Copying into a string matters because each call overwrites the same buffer.
        return std::string(buffer, writeDigits(buffer, value, minDigits));
    };
    EXPECT_EQ(digits(0, 2), "00");
    EXPECT_EQ(digits(7, 2), "07");
    // The width is a minimum, not a limit: 123 keeps its three digits at width 2, while 5 at width
    // 3 is padded to 005.
    EXPECT_EQ(digits(123, 2), "123");
    EXPECT_EQ(digits(5, 3), "005");
    // Zero still gives one digit, which a loop that stops as soon as the value reaches zero would
    // miss.
    EXPECT_EQ(digits(0, 1), "0");
    EXPECT_EQ(digits(UINT64_MAX, 2), "18446744073709551615");
}
