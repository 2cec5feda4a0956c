/*
 * Checks the tape that collects finished calculations: the texts of its rows, its totals, and the
 * two texts made from it, one of selected rows and one for saving a group. The rows are built from
 * plain frame counts, so a case states numbers and the expected time codes without running the
 * window's command. They enter a tape through add, or through addKept when they belong ahead of
 * those present, and totals then groups them by frame rate and drop-frame mode. The groups it
 * returns are also what savedText takes, so a mistake in the grouping shows in both tests.
 */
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

// Adds the rows in the order given, which matters to the totals: their groups come in the order of
// their first rows.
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
    // row() gives 45 frames at 30 the carried fields 00:00'01"15, so the next line puts back the
    // uncarried ones. The operand's text must then show 45 frames, while the result keeps the
    // carried form.
    CalculationRecord asRead = row(30, 45, OpAdd, 0);
    asRead.first = {0, 0, 0, 45}; // typed so; the window counts it without carrying
    // At 30 drop-frame an hour counts 108000 - 2 x 54 = 107892 frames, two labels being skipped in
    // each minute but every tenth. Count 1800 is labelled 00:01'00;02, since 00:00'59;29 is 1799
    // and the frames 00 and 01 do not exist in that minute.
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
    // The record itself holds the nominal 00:01'00"00 for 3600 frames at 60, because calculationOf
    // fills its fields without regard to drop-frame. The 4 expected here can only come from the
    // count, so the stored fields must not be copied for such a row.
    EXPECT_EQ(dropFrame.second, (TTimeCode{0, 1, 0, 4}));
    EXPECT_EQ(dropFrame.result, (TTimeCode{0, -1, 0, -4}));
    EXPECT_EQ(tapeRowFields(asRead).first, (TTimeCode{0, 0, 0, 45}));
    // -37 frames at 25 are -1 second and -12 frames: each field that is not 0 bears the sign
    // itself, where the text has one sign in front.
    EXPECT_EQ(tapeRowFields(row(25, 25, OpSubtract, 62)).result, (TTimeCode{0, 0, -1, -12}));
}

TEST(CalcTapeTest, TotalForEachRateAndMode)
{
    // What one total must hold. For a kind other than Sum the frames are 0 and the time code is
    // empty, but the rows are still counted.
    struct Group {
        std::int32_t rate;
        bool dropFrame;
        TapeTotal::Kind kind;
        std::int32_t frames;
        std::string timeCode;
        std::size_t rowCount;
    };
    struct Case {
        const char* name;
        std::vector<CalculationRecord> rows;
        std::vector<Group> groups;
    };
    // Fits in 32 bits once but not twice, as 4000000000 is past 2147483647. Each row is therefore
    // valid alone, and only adding them overflows.
    const std::int32_t big = 2'000'000'000;
    // Ten drop-frame minutes at 30 count 18000 - 18 = 17982, so two such rows make 35964, or
    // 00:20'00;00. An overflow stays with its group: big + big - big would end in range, yet the
    // sum has left it at the second row. The last case goes from 2147483647 by -2147483648 to -1
    // and never leaves the range.
    const Case cases[] = {
        {"empty", {}, {}},
        {"one row", {row(30, 30, OpAdd, 0)}, {{30, false, TapeTotal::Sum, 30, "00:00'01\"00", 1}}},
        {"results added",
         {row(30, 30, OpAdd, 15), row(30, 900, OpSubtract, 0)},
         {{30, false, TapeTotal::Sum, 945, "00:00'31\"15", 2}}},
        {"negative total",
         {row(25, 10, OpSubtract, 60), row(25, 5, OpAdd, 0)},
         {{25, false, TapeTotal::Sum, -45, "-00:00'01\"20", 2}}},
        {"drop-frame",
         {row(30, 17982, OpAdd, 0, true), row(30, 17982, OpAdd, 0, true)},
         {{30, true, TapeTotal::Sum, 35964, "00:20'00;00", 2}}},
        {"rates apart, in the order of their first rows",
         {row(30, 30, OpAdd, 0), row(25, 25, OpAdd, 0), row(30, 15, OpAdd, 0)},
         {{30, false, TapeTotal::Sum, 45, "00:00'01\"15", 2}, {25, false, TapeTotal::Sum, 25, "00:00'01\"00", 1}}},
        {"modes apart at one rate",
         {row(30, 30, OpAdd, 0, true), row(30, 30, OpAdd, 0)},
         {{30, true, TapeTotal::Sum, 30, "00:00'01;00", 1}, {30, false, TapeTotal::Sum, 30, "00:00'01\"00", 1}}},
        {"rate 0", {row(0, 0, OpAdd, 0)}, {{0, false, TapeTotal::UnwritableRate, 0, "", 1}}},
        {"rate below 0 beside a sum",
         {row(-1, 5, OpAdd, 0), row(30, 5, OpAdd, 0), row(-1, 5, OpAdd, 0)},
         {{-1, false, TapeTotal::UnwritableRate, 0, "", 2}, {30, false, TapeTotal::Sum, 5, "00:00'00\"05", 1}}},
        {"beyond 32 bits",
         {row(30, big, OpAdd, 0), row(30, big, OpAdd, 0)},
         {{30, false, TapeTotal::Overflow, 0, "", 2}}},
        // The command line's total stays within 32 bits all the way, so this
        // one does too.
        {"beyond 32 bits on the way",
         {row(30, big, OpAdd, 0), row(30, big, OpAdd, 0), row(30, -big, OpAdd, 0)},
         {{30, false, TapeTotal::Overflow, 0, "", 3}}},
        {"one group beyond 32 bits, the other added",
         {row(30, big, OpAdd, 0), row(25, 1, OpAdd, 0), row(30, big, OpAdd, 0)},
         {{30, false, TapeTotal::Overflow, 0, "", 2}, {25, false, TapeTotal::Sum, 1, "00:00'00\"01", 1}}},
        {"up to the limit",
         {row(1, 2147483647, OpAdd, 0), row(1, -2147483647, OpSubtract, 1)},
         {{1, false, TapeTotal::Sum, -1, "-00:00'01\"00", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TapeTotal> totals = tapeOf(c.rows).totals();
        // Has to stop the test on a mismatch, as the loop below indexes the expected groups by the
        // position of the total.
        ASSERT_EQ(totals.size(), c.groups.size());
        for (std::size_t i = 0; i < totals.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(totals[i].rate, c.groups[i].rate);
            EXPECT_EQ(totals[i].dropFrame, c.groups[i].dropFrame);
            EXPECT_EQ(totals[i].kind, c.groups[i].kind);
            EXPECT_EQ(totals[i].frames, c.groups[i].frames);
            EXPECT_EQ(totals[i].timeCode, c.groups[i].timeCode);
            EXPECT_EQ(totals[i].rowCount, c.groups[i].rowCount);
        }
    }
    // A total's fields are drop-frame labels too: 3600 frames at 60 give 4 frames after the
    // minute, not 0.
    EXPECT_EQ(tapeOf({row(60, 3600, OpAdd, 0, true)}).totals().front().fields, (TTimeCode{0, 1, 0, 4}));
}

// The row added after clearing has a rate the tape held before. A single group then shows that
// nothing of the old grouping is left.
TEST(CalcTapeTest, ClearEmptiesTheTape)
{
    CalcTape tape = tapeOf({row(30, 1, OpAdd, 0), row(25, 1, OpAdd, 0)});
    tape.clear();
    EXPECT_TRUE(tape.rows().empty());
    EXPECT_TRUE(tape.totals().empty());
    tape.add(row(25, 1, OpAdd, 0));
    EXPECT_EQ(tape.totals().size(), 1u);
}

// The row counting 3 is on the tape first, yet must come last once 1 and 2 are put ahead of it in
// their own order. The total takes in both kinds of row: 1 + 2 + 3 = 6.
TEST(CalcTapeTest, KeptRowsGoAhead)
{
    CalcTape tape = tapeOf({row(30, 3, OpAdd, 0)});
    const CalculationRecord kept[] = {row(30, 1, OpAdd, 0), row(30, 2, OpAdd, 0)};
    tape.addKept(kept);
    ASSERT_EQ(tape.rows().size(), 3u);
    EXPECT_EQ(tape.rows()[0].firstFrames, 1);
    EXPECT_EQ(tape.rows()[2].firstFrames, 3);
    EXPECT_EQ(tape.totals().front().frames, 6);
}

TEST(CalcTapeTest, SelectedRowsText)
{
    const CalcTape tape =
        tapeOf({row(30, 108000, OpAdd, 900), row(25, 25, OpSubtract, 62), row(30, 107892, OpAdd, 1800, true)});
    // The selection is out of tape order on purpose: the lines follow the selection, not the tape.
    // Each has the four texts, the three counts, the rate and the mode, parted by tabs, and ends
    // in a line break, the last one included.
    const std::size_t selected[] = {2, 0};
    EXPECT_EQ(tape.rowsText(selected), "01:00'00;00\t+\t00:01'00;02\t01:01'00;02\t107892\t1800\t109692\t30\tDF\n"
                                       "01:00'00\"00\t+\t00:00'30\"00\t01:00'30\"00\t108000\t900\t108900\t30\tNDF\n");
    const std::size_t one[] = {1};
    EXPECT_EQ(tape.rowsText(one), "00:00'01\"00\t-\t00:00'02\"12\t-00:00'01\"12\t25\t62\t-37\t25\tNDF\n");
    EXPECT_EQ(tape.rowsText({}), "");
}

TEST(CalcTapeTest, SavedText)
{
    // Each group's text holds its own rows alone.
    const auto saved = [](const std::vector<CalculationRecord>& rows) {
        // The groups come from the same tape that writes them, so the texts stand in the order of
        // the totals.
        const CalcTape tape = tapeOf(rows);
        std::vector<std::optional<std::string>> texts;
        for (const TapeTotal& group : tape.totals())
            texts.push_back(tape.savedText(group));
        return texts;
    };
    using Texts = std::vector<std::optional<std::string>>;
    // Only the results are saved, not the operands: 90000 + 25 = 90025 frames at 25 are 3601
    // seconds, hence 01:00:01:00. The first line names the rate and mode that the time codes below
    // it need to be read back.
    EXPECT_EQ(saved({row(25, 90000, OpAdd, 25), row(25, 25, OpSubtract, 62)}),
              Texts{"# tempirel --sum --fps 25\n01:00:01:00\n-00:00:01:12\n"});
    EXPECT_EQ(saved({row(30, 107892, OpAdd, 1800, true), row(30, 0, OpSubtract, 1800, true)}),
              Texts{"# tempirel --sum --fps 30 --drop-frame\n01:01:00;02\n-00:01:00;02\n"});
    // Hours past 99 keep every digit.
    EXPECT_EQ(saved({row(1, 360000, OpAdd, 0)}), Texts{"# tempirel --sum --fps 1\n100:00:00:00\n"});
    // The fourth row joins the first group although two other groups began in between, and the
    // drop-frame row at 30 stays out of it.
    EXPECT_EQ(saved({row(30, 30, OpAdd, 0), row(25, 1, OpAdd, 0), row(30, 30, OpAdd, 0, true), row(30, 1, OpAdd, 0)}),
              (Texts{"# tempirel --sum --fps 30\n00:00:01:00\n00:00:00:01\n",
                     "# tempirel --sum --fps 25\n00:00:00:01\n",
                     "# tempirel --sum --fps 30 --drop-frame\n00:00:01;00\n"}));
    // Nothing that would not read back to the total.
    EXPECT_EQ(saved({row(-1, 5, OpAdd, 0), row(30, 1, OpAdd, 0)}),
              (Texts{std::nullopt, "# tempirel --sum --fps 30\n00:00:00:01\n"}));
    // Both rows could be written singly, but their sum overflows, so the whole group has no text.
    EXPECT_EQ(saved({row(30, 2'000'000'000, OpAdd, 0), row(30, 2'000'000'000, OpAdd, 0)}), Texts{std::nullopt});
}
