#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalcCommand.h"
#include "CalcTape.h"
#include "CalculationRecord.h"
#include "DropFrame.h"
#include "FrameUnt.h"
#include "TimeCodePrinter.h"

using namespace tempirel::core;

namespace {

// A row as the calculation records it.
CalculationRecord row(std::int32_t rate, std::int32_t first, std::int32_t operation, std::int32_t second,
                      bool dropFrame = false)
{
    return calculationOf(rate, first, operation, second, dropFrame);
}

CalcTape tapeOf(const std::vector<CalculationRecord>& rows)
{
    CalcTape tape;
    for (const CalculationRecord& calculation : rows)
        tape.add(calculation);
    return tape;
}

} // namespace

TEST(CalcTapeTest, RowTexts)
{
    struct Case {
        const char* name;
        CalculationRecord row;
        TapeRowTexts expected;
    };
    CalculationRecord asRead = row(30, 45, OpAdd, 0);
    asRead.first = {0, 0, 0, 45}; // typed so; the window counts it without carrying
    const Case cases[] = {
        {"sum", row(30, 108000, OpAdd, 900), {"01:00'00\"00", "+", "00:00'30\"00", "01:00'30\"00"}},
        {"negative result", row(25, 25, OpSubtract, 62), {"00:00'01\"00", "-", "00:00'02\"12", "-00:00'01\"12"}},
        {"fields as typed", asRead, {"00:00'00\"45", "+", "00:00'00\"00", "00:00'01\"15"}},
        {"product", row(30, 30, OpMultiply, 2), {"00:00'01\"00", "x", "00:00'00\"02", "00:00'02\"00"}},
        {"quotient", row(30, 60, OpDivide, 2), {"00:00'02\"00", "/", "00:00'00\"02", "00:00'01\"00"}},
        {"drop-frame", row(30, 107892, OpAdd, 1800, true), {"01:00'00;00", "+", "00:01'00;02", "01:01'00;02"}},
        {"negative drop-frame",
         row(60, 0, OpSubtract, 3600, true),
         {"00:00'00;00", "-", "00:01'00;04", "-00:01'00;04"}},
        {"beyond 24 hours", row(30, 25 * 107892, OpAdd, 0, true), {"25:00'00;00", "+", "00:00'00;00", "25:00'00;00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TapeRowTexts texts = tapeRowTexts(c.row);
        EXPECT_EQ(texts.first, c.expected.first);
        EXPECT_EQ(texts.operation, c.expected.operation);
        EXPECT_EQ(texts.second, c.expected.second);
        EXPECT_EQ(texts.result, c.expected.result);
    }
    // What is said in words: a drop-frame row's labels, a negative one
    // negated as a whole; other rows' fields as read.
    const TapeRowFields dropFrame = tapeRowFields(row(60, 0, OpSubtract, 3600, true));
    EXPECT_EQ(dropFrame.second, (TTimeCode{0, 1, 0, 4}));
    EXPECT_EQ(dropFrame.result, (TTimeCode{0, -1, 0, -4}));
    EXPECT_EQ(tapeRowFields(asRead).first, (TTimeCode{0, 0, 0, 45}));
    EXPECT_EQ(tapeRowFields(row(25, 25, OpSubtract, 62)).result, (TTimeCode{0, 0, -1, -12}));
}

TEST(CalcTapeTest, Total)
{
    struct Case {
        const char* name;
        std::vector<CalculationRecord> rows;
        TapeTotal::Kind kind;
        std::int32_t frames;
        std::string timeCode;
    };
    const std::int32_t big = 2'000'000'000;
    const Case cases[] = {
        {"empty", {}, TapeTotal::Empty, 0, ""},
        {"one row", {row(30, 30, OpAdd, 0)}, TapeTotal::Sum, 30, "00:00'01\"00"},
        {"results added", {row(30, 30, OpAdd, 15), row(30, 900, OpSubtract, 0)}, TapeTotal::Sum, 945, "00:00'31\"15"},
        {"negative total", {row(25, 10, OpSubtract, 60), row(25, 5, OpAdd, 0)}, TapeTotal::Sum, -45, "-00:00'01\"20"},
        {"drop-frame",
         {row(30, 17982, OpAdd, 0, true), row(30, 17982, OpAdd, 0, true)},
         TapeTotal::Sum,
         35964,
         "00:20'00;00"},
        {"rates differ", {row(30, 30, OpAdd, 0), row(25, 25, OpAdd, 0)}, TapeTotal::MixedRates, 0, ""},
        {"modes differ", {row(30, 30, OpAdd, 0), row(30, 30, OpAdd, 0, true)}, TapeTotal::MixedRates, 0, ""},
        {"rate 0", {row(0, 0, OpAdd, 0)}, TapeTotal::UnwritableRate, 0, ""},
        {"rate below 0", {row(-1, 5, OpAdd, 0), row(-1, 5, OpAdd, 0)}, TapeTotal::UnwritableRate, 0, ""},
        {"beyond 32 bits", {row(30, big, OpAdd, 0), row(30, big, OpAdd, 0)}, TapeTotal::Overflow, 0, ""},
        // The command line's total stays within 32 bits all the way, so this
        // one does too.
        {"beyond 32 bits on the way",
         {row(30, big, OpAdd, 0), row(30, big, OpAdd, 0), row(30, -big, OpAdd, 0)},
         TapeTotal::Overflow,
         0,
         ""},
        {"up to the limit",
         {row(1, 2147483647, OpAdd, 0), row(1, -2147483647, OpSubtract, 1)},
         TapeTotal::Sum,
         -1,
         "-00:00'01\"00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TapeTotal total = tapeOf(c.rows).total();
        EXPECT_EQ(total.kind, c.kind);
        EXPECT_EQ(total.frames, c.frames);
        EXPECT_EQ(total.timeCode, c.timeCode);
    }
    const TapeTotal mixed = tapeOf({row(24, 1, OpAdd, 0), row(30, 1, OpAdd, 0)}).total();
    EXPECT_EQ(mixed.rate, 24);
    EXPECT_EQ(tapeOf({row(60, 3600, OpAdd, 0, true)}).total().fields, (TTimeCode{0, 1, 0, 4}));
}

TEST(CalcTapeTest, ClearEmptiesTheTape)
{
    CalcTape tape = tapeOf({row(30, 1, OpAdd, 0), row(25, 1, OpAdd, 0)});
    tape.clear();
    EXPECT_TRUE(tape.rows().empty());
    EXPECT_EQ(tape.total().kind, TapeTotal::Empty);
    tape.add(row(25, 1, OpAdd, 0));
    EXPECT_EQ(tape.total().kind, TapeTotal::Sum);
}

TEST(CalcTapeTest, SelectedRowsText)
{
    const CalcTape tape =
        tapeOf({row(30, 108000, OpAdd, 900), row(25, 25, OpSubtract, 62), row(30, 107892, OpAdd, 1800, true)});
    const std::size_t selected[] = {2, 0};
    EXPECT_EQ(tape.rowsText(selected), "01:00'00;00\t+\t00:01'00;02\t01:01'00;02\t107892\t1800\t109692\t30\tDF\n"
                                       "01:00'00\"00\t+\t00:00'30\"00\t01:00'30\"00\t108000\t900\t108900\t30\tNDF\n");
    const std::size_t one[] = {1};
    EXPECT_EQ(tape.rowsText(one), "00:00'01\"00\t-\t00:00'02\"12\t-00:00'01\"12\t25\t62\t-37\t25\tNDF\n");
    EXPECT_EQ(tape.rowsText({}), "");
}

TEST(CalcTapeTest, SavedText)
{
    EXPECT_EQ(tapeOf({row(25, 90000, OpAdd, 25), row(25, 25, OpSubtract, 62)}).savedText(),
              "# tempirel --sum --fps 25\n01:00:01:00\n-00:00:01:12\n");
    EXPECT_EQ(tapeOf({row(30, 107892, OpAdd, 1800, true), row(30, 0, OpSubtract, 1800, true)}).savedText(),
              "# tempirel --sum --fps 30 --drop-frame\n01:01:00;02\n-00:01:00;02\n");
    // Hours past 99 keep every digit.
    EXPECT_EQ(tapeOf({row(1, 360000, OpAdd, 0)}).savedText(), "# tempirel --sum --fps 1\n100:00:00:00\n");
    // Nothing that would not read back to the total.
    for (const std::vector<CalculationRecord>& rows :
         {std::vector<CalculationRecord>{},
          {row(30, 1, OpAdd, 0), row(25, 1, OpAdd, 0)},
          {row(-1, 5, OpAdd, 0)},
          {row(30, 2'000'000'000, OpAdd, 0), row(30, 2'000'000'000, OpAdd, 0)}})
        EXPECT_EQ(tapeOf(rows).savedText(), std::nullopt);
}
