/*
 * Checks the step from frame counts to real time and from one frame rate to another.
 * realTimeMilliseconds turns a count and a FrameRate into milliseconds, realTimeText writes such a
 * number as a clock time, and convertFrames finds the count at a second rate that lasts equally
 * long. The tables cover rounding, signs and the extremes of the integer types, and separate
 * checks cover zero rates and results that do not fit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Errors.h"
#include "RealTime.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

// The flag stretches time by 1001 / 1000, so these are 30 * 1000 / 1001, or about 29.97, frames a
// second.
constexpr FrameRate Ntsc30{30, true};

// The expected value is frames * 1000 / rate, or frames * 1001 / rate with the NTSC flag. For
// 107892 frames that is 107999892 / 30 = 3599996.4, rounded to 3599996. A negative rate flips the
// sign, and rounding works on the magnitude, so -62.5 gives -63.
TEST(RealTime, MillisecondsRoundToTheNearestAndHalvesAwayFromZero)
{
    struct Row {
        std::int32_t frames;
        FrameRate rate;
        std::int64_t milliseconds;
    };
    // clang-format off
    const Row rows[] = {
        {107892,    Ntsc30,            3599996}, // an hour of drop-frame labels
        {108000,    Ntsc30,            3603600},
        {1,         Ntsc30,            33},      // 33.37
        {2,         Ntsc30,            67},      // 66.73
        {0,         {25},              0},
        {25,        {25},              1000},
        {1,         {16},              63},      // 62.5
        {-1,        {16},              -63},
        {1,         {-16},             -63},
        {-1,        {-16},             63},
        {1,         {2000},            1},       // 0.5
        {-1,        {2000},            -1},
        {1,         {2001},            0},       // just under a half
        {INT32_MAX, {1, true},         2149631130647},
        {INT32_MIN, {1, true},         -2149631131648},
        {INT32_MIN, {INT32_MIN},       1000},
        {INT32_MAX, {INT32_MIN, true}, -1001},
    };
    // clang-format on
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.frames << " at " << row.rate.rate << (row.rate.ntsc ? " NTSC" : ""));
        EXPECT_EQ(realTimeMilliseconds(row.frames, row.rate), row.milliseconds);
    }
    // A zero rate must raise even for a count of 0, so there can be no early return for zero
    // frames ahead of the rate check.
    EXPECT_THROW(realTimeMilliseconds(0, {0}), EDivByZero);
    EXPECT_THROW(realTimeMilliseconds(5, {0, true}), EDivByZero);
}

// The smallest 64-bit value has no positive counterpart in its own type, so the INT64_MIN row
// fails if the number is simply negated before it is split into fields.
TEST(RealTime, TextHasHoursAsWideAsNeededAndASign)
{
    struct Row {
        std::int64_t milliseconds;
        std::string text;
    };
    // clang-format off
    const Row rows[] = {
        {0,          "00:00:00.000"},
        {3599996,    "00:59:59.996"},
        {3603600,    "01:00:03.600"},
        {59999,      "00:00:59.999"},
        {86399999,   "23:59:59.999"},
        {360000000,  "100:00:00.000"},
        {-1,         "-00:00:00.001"},
        {-3603600,   "-01:00:03.600"},
        {INT64_MAX,  "2562047788015:12:55.807"},
        {INT64_MIN,  "-2562047788015:12:55.808"},
    };
    // clang-format on
    for (const auto& row : rows)
        EXPECT_EQ(realTimeText(row.milliseconds), row.text) << row.milliseconds;
}

// The count is scaled by to / from, with 1001 / 1000 for an NTSC source and its inverse for an
// NTSC target. 90000 frames at 25 last 3600 seconds, which is 107892.1 frames at 29.97. Rounding
// once, at the end, matters: going through whole milliseconds could lose frames at high rates.
TEST(ConvertFrames, KeepsTheRealTimeRoundingToTheNearestFrame)
{
    struct Row {
        std::int32_t frames;
        FrameRate from;
        FrameRate to;
        std::int32_t converted;
    };
    // clang-format off
    const Row rows[] = {
        {90000,       {25},              Ntsc30,      107892},    // an hour at 25, in 29.97 frames
        {107892,      Ntsc30,            {30},        108000},
        {1800,        Ntsc30,            {60, true},  3600},
        {1,           {2},               {1},         1},         // halves away from zero
        {-1,          {2},               {1},         -1},
        {3,           {2},               {1},         2},
        {-3,          {2},               {1},         -2},
        {1,           {4},               {1},         0},
        {10,          {-25},             {30},        -12},
        {-1073741824, {1},               {2},         INT32_MIN}, // just fits
        {INT32_MIN,   {2},               {1},         -1073741824},
        {INT32_MAX,   {4004, true},      {4000},      INT32_MAX},
        {INT32_MAX,   {INT32_MAX},       {1},         1},
        {INT32_MIN,   {INT32_MIN},       {1},         1},
        // The same rate both sides, the product above 64 bits on the way.
        {INT32_MAX,   {INT32_MAX},       {INT32_MAX}, INT32_MAX},
        {INT32_MIN,   {INT32_MIN, true}, {INT32_MIN, true}, INT32_MIN},
        {-5,          {-24},             {-24},       -5},
        {0,           {7},               {7, true},   0},
    };
    // clang-format on
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.frames << " from " << row.from.rate << (row.from.ntsc ? " NTSC" : "")
                                        << " to " << row.to.rate << (row.to.ntsc ? " NTSC" : ""));
        EXPECT_EQ(convertFrames(row.frames, row.from, row.to), row.converted);
    }
}

TEST(ConvertFrames, RaisesForARateOfZeroAndACountBeyond32Bits)
{
    EXPECT_THROW(convertFrames(1, {0}, {30}), EDivByZero);
    EXPECT_THROW(convertFrames(0, {30}, {0}), EDivByZero);
    EXPECT_THROW(convertFrames(0, {0, true}, {0, true}), EDivByZero);
    // The result is 2147483648, one above INT32_MAX; the same count with a minus sign just fits in
    // the table above.
    EXPECT_THROW(convertFrames(1073741824, {1}, {2}), EIntOverflow);
    EXPECT_THROW(convertFrames(INT32_MAX, {1, true}, {INT32_MAX}), EIntOverflow);
    // The rates cancel and leave only the factor 1001 / 1000, which is enough to push INT32_MIN
    // out of range.
    EXPECT_THROW(convertFrames(INT32_MIN, {INT32_MIN, true}, {INT32_MIN}), EIntOverflow);
    EXPECT_THROW(convertFrames(1, {1, true}, {INT32_MIN}), EIntOverflow);
}

} // namespace
