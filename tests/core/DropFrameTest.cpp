/*
 * Checks the drop-frame conversions against each other and against counts worked out by hand. A
 * frame count goes through FramesToDropFrame to a label of hours, minutes, seconds and frames;
 * dropFrameFault judges the label, and DropFrameToFrames turns it back into the count. One test
 * walks a whole day at 30, 60 and 120, a table pins single labels with their faults, and the last
 * tests probe the ends of the 32-bit range and the signed text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "DropFrame.h"
#include "Errors.h"
#include "TimeCodePrinter.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

// Ties the fields from the largest unit to the smallest, so comparing two ties orders labels by
// time. The tuple holds references into tc and must not outlive the label passed in.
auto fields(const TTimeCode& tc) { return std::tie(tc.Hours, tc.Minutes, tc.Seconds, tc.Frames); }

// Every frame of a day: each label is valid, reads back as its frame and
// comes after the one before, so the day's labels are exactly the valid
// ones, none repeated and none left out; the next day starts at 24:00:00;00.
TEST(DropFrame, EveryFrameOfADayHasTheNextValidLabel)
{
    for (const std::int32_t rate : {30, 60, 120}) {
        SCOPED_TRACE(testing::Message() << "rate " << rate);
        // Ten minutes hold 600 * rate frames less the labels dropped in nine of those minutes, and
        // a day has 24 * 6 such blocks. At 30, with 2 labels dropped per minute, that is 144 *
        // 17982 = 2589408.
        const std::uint32_t day = 24 * 6 * (600 * rate - 9 * droppedLabelsPerMinute(rate));
        // Sorts below 0:00:00;00, so the order check also works for frame 0, which has no label
        // before it.
        TTimeCode previous{-1, 0, 0, 0};
        for (std::uint32_t frame = 0; frame < day; ++frame) {
            const TTimeCode label = FramesToDropFrame(frame, rate);
            if (dropFrameFault(label, rate) != DropFrameFault::None ||
                DropFrameToFrames(label, rate) != static_cast<std::int32_t>(frame) ||
                fields(label) <= fields(previous)) {
                // Leaves the whole test at the first bad frame, since one error could otherwise be
                // reported for millions of frames.
                FAIL() << "frame " << frame << ": " << testing::PrintToString(label) << " after "
                       << testing::PrintToString(previous);
            }
            previous = label;
        }
        EXPECT_EQ(previous, (TTimeCode{23, 59, 59, rate - 1}));
        EXPECT_EQ(FramesToDropFrame(day, rate), (TTimeCode{24, 0, 0, 0}));
    }
}

TEST(DropFrame, TenMinutesAndAnHourHoldTheirKnownCounts)
{
    EXPECT_EQ(DropFrameToFrames({0, 10, 0, 0}, 30), 17982);
    EXPECT_EQ(DropFrameToFrames({1, 0, 0, 0}, 30), 107892);
    // Frames and dropped labels both grow with the rate, so the hour's count doubles at 60 and
    // quadruples at 120.
    EXPECT_EQ(DropFrameToFrames({1, 0, 0, 0}, 60), 2 * 107892);
    EXPECT_EQ(DropFrameToFrames({1, 0, 0, 0}, 120), 4 * 107892);
    // Steps through 48 hours in ten-minute blocks. Block 7 is frame 125874 and must read
    // 1:10:00;00, as 7 / 6 gives the hour and 7 % 6 * 10 the minute.
    for (std::uint32_t tens = 0; tens < 6 * 48; ++tens)
        ASSERT_EQ(FramesToDropFrame(tens * 17982, 30),
                  (TTimeCode{static_cast<std::int32_t>(tens / 6), static_cast<std::int32_t>(tens % 6 * 10), 0, 0}));
}

struct LabelRow {
    TTimeCode label;
    std::int32_t rate;
    DropFrameFault fault;
    // A negative count marks a valid label whose count is not compared; the 0 in rows with a fault
    // is not compared either.
    std::int32_t count; // for a valid label
};

// clang-format off
const LabelRow labelRows[] = {
    {{0, 0, 0, 0},         30,  DropFrameFault::None, 0},
    {{0, 0, 59, 29},       30,  DropFrameFault::None, 1799},
    {{0, 1, 0, 2},         30,  DropFrameFault::None, 1800},
    {{0, 1, 0, 0},         30,  DropFrameFault::SkippedLabel, 0},
    {{0, 1, 0, 1},         30,  DropFrameFault::SkippedLabel, 0},
    {{0, 1, 1, 0},         30,  DropFrameFault::None, 1828},
    {{0, 9, 59, 29},       30,  DropFrameFault::None, 17981},
    {{0, 10, 0, 0},        30,  DropFrameFault::None, 17982},
    {{0, 10, 0, 1},        30,  DropFrameFault::None, 17983},
    {{0, 11, 0, 1},        30,  DropFrameFault::SkippedLabel, 0},
    {{1, 0, 0, 0},         30,  DropFrameFault::None, 107892},
    {{1, 1, 0, 0},         30,  DropFrameFault::SkippedLabel, 0},
    {{100, 0, 0, 0},       30,  DropFrameFault::None, 10789200},
    {{0, 2, 0, 3},         60,  DropFrameFault::SkippedLabel, 0},
    {{0, 2, 0, 4},         60,  DropFrameFault::None, 7196},
    {{0, 1, 0, 4},         60,  DropFrameFault::None, 3600},
    {{0, 0, 59, 59},       60,  DropFrameFault::None, 3599},
    {{0, 3, 0, 7},         120, DropFrameFault::SkippedLabel, 0},
    {{0, 1, 0, 8},         120, DropFrameFault::None, 7200},
    {{0, 0, 59, 119},      120, DropFrameFault::None, 7199},
    {{0, 10, 0, 0},        120, DropFrameFault::None, 71928},
    {{0, 60, 0, 2},        30,  DropFrameFault::MinutesOutOfRange, 0},
    {{0, 0, 60, 0},        30,  DropFrameFault::SecondsOutOfRange, 0},
    {{0, 0, 0, 30},        30,  DropFrameFault::FramesOutOfRange, 0},
    {{0, 0, 0, 60},        60,  DropFrameFault::FramesOutOfRange, 0},
    {{0, 0, 0, 120},       120, DropFrameFault::FramesOutOfRange, 0},
    {{0, 1, 60, 0},        30,  DropFrameFault::SecondsOutOfRange, 0}, // not a skip: the seconds come first
    {{-1, 0, 0, 0},        30,  DropFrameFault::NegativeField, 0},
    {{0, -1, 0, 0},        30,  DropFrameFault::NegativeField, 0},
    {{0, 0, -1, 0},        30,  DropFrameFault::NegativeField, 0},
    {{0, 0, 0, -1},        30,  DropFrameFault::NegativeField, 0},
    {{0, 99, 0, -1},       30,  DropFrameFault::NegativeField, 0},
    {{INT32_MAX, 0, 0, 0}, 30,  DropFrameFault::None, -1}, // valid, but its count overflows
};
// clang-format on

TEST(DropFrame, LabelsHaveTheirFaultAndValidOnesTheirCountBothWays)
{
    for (const auto& row : labelRows) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(row.label) << " at " << row.rate);
        EXPECT_EQ(dropFrameFault(row.label, row.rate), row.fault);
        if (row.fault != DropFrameFault::None || row.count < 0)
            continue;
        EXPECT_EQ(DropFrameToFrames(row.label, row.rate), row.count);
        EXPECT_EQ(FramesToDropFrame(static_cast<std::uint32_t>(row.count), row.rate), row.label);
    }
}

TEST(DropFrameToFrames, RaisesWhenTheCountLeaves32Bits)
{
    // 19904 hours are 19904 * 107892 = 2147482368 frames, and 42 * 30 + 19 = 1279 more reach
    // INT32_MAX exactly, so the next label is one too many.
    EXPECT_EQ(DropFrameToFrames({19904, 0, 42, 19}, 30), INT32_MAX);
    EXPECT_THROW(DropFrameToFrames({19904, 0, 42, 20}, 30), EIntOverflow);
    EXPECT_EQ(DropFrameToFrames({4976, 0, 10, 79}, 120), INT32_MAX);
    EXPECT_THROW(DropFrameToFrames({4976, 0, 10, 80}, 120), EIntOverflow);
    // The true count is near 9.3e14, so arithmetic wrapped to 32 bits could land back in range and
    // hide the overflow.
    EXPECT_THROW(DropFrameToFrames({INT32_MAX, 59, 59, 119}, 120), EIntOverflow);
}

TEST(FramesToDropFrame, TakesTheWholeUnsignedRange)
{
    // 2^31: the magnitude of the most negative count.
    EXPECT_EQ(FramesToDropFrame(2147483648u, 30), (TTimeCode{19904, 0, 42, 20}));
    // 39808 hours take 4294964736 frames and leave 2559. Minute 0 uses 1800, and the other 759
    // become 761 past the two dropped labels, which is 25 * 30 + 11.
    EXPECT_EQ(FramesToDropFrame(UINT32_MAX, 30), (TTimeCode{39808, 1, 25, 11}));
    EXPECT_EQ(FramesToDropFrame(UINT32_MAX, 120), (TTimeCode{9952, 0, 21, 39}));
}

// The label is that of the count's magnitude with a minus in front, so -1800 reads like 1800. The
// magnitude of INT32_MIN does not fit a signed 32-bit value. Frames take at least two digits and
// grow to three at 120.
TEST(DropFrameText, WritesTheLabelWithASignAndHoursAsWideAsNeeded)
{
    struct Row {
        std::int32_t count;
        std::int32_t rate;
        std::string text;
    };
    // clang-format off
    const Row rows[] = {
        {0,         30,  "00:00:00;00"},
        {1799,      30,  "00:00:59;29"},
        {1800,      30,  "00:01:00;02"},
        {17982,     30,  "00:10:00;00"},
        {107892,    30,  "01:00:00;00"},
        {2589408,   30,  "24:00:00;00"},
        {10789199,  30,  "99:59:59;29"},
        {10789200,  30,  "100:00:00;00"},
        {-1,        30,  "-00:00:00;01"},
        {-1800,     30,  "-00:01:00;02"},
        {INT32_MAX, 30,  "19904:00:42;19"},
        {INT32_MIN, 30,  "-19904:00:42;20"},
        {3600,      60,  "00:01:00;04"},
        {7199,      120, "00:00:59;119"},
        {7200,      120, "00:01:00;08"},
        {INT32_MIN, 120, "-4976:00:10;80"},
    };
    // clang-format on
    for (const auto& row : rows)
        EXPECT_EQ(dropFrameText(row.count, row.rate), row.text) << row.count << " at " << row.rate;
}

} // namespace
