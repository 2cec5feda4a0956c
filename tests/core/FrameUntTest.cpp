#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "FrameUnt.h"
#include "Errors.h"
#include "IntegerArithmetic.h"
#include "TimeCodePrinter.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

// Pairs that convert into each other in both directions at the rate given.
struct RoundTrip {
    TTimeCode timeCode;
    std::int32_t rate;
    std::int32_t count;
};

const std::vector<RoundTrip> roundTrips = {
    {{0, 0, 0, 0}, 30, 0},
    {{0, 1, 0, 0}, 30, 1800},
    {{0, 0, 30, 0}, 30, 900},
    {{0, 1, 30, 0}, 30, 2700},
    {{0, 0, 1, 15}, 30, 45},
    {{99, 59, 59, 29}, 30, 10799999},
    {{100, 0, 0, 0}, 30, 10800000},
    {{1, 2, 3, 4}, 30, 111694},
    {{0, 0, 0, -1}, 30, -1},
    {{0, 0, -1, -1}, 30, -31},
    {{0, -1, 0, 0}, 30, -1800},
    {{-1, 0, 0, -1}, 30, -108001},
    {{19884, 6, 28, 7}, 30, 2147483647},
    {{-19884, -6, -28, -8}, 30, INT32_MIN},
    {{0, 0, -1, 15}, -30, 45},
    {{0, 0, 1, -15}, -30, -45},
    {{0, 0, -5, 0}, -1, 5},
    {{0, 0, 1, 0}, 25, 25},
    {{23, 59, 59, 23}, 24, 2073599},
};

TEST(TimeCodeConversion, TableHoldsBothWays)
{
    for (const auto& row : roundTrips) {
        SCOPED_TRACE(testing::Message() << "rate " << row.rate << ", count " << row.count);
        EXPECT_EQ(TimeCodeToFrames(row.timeCode, row.rate), row.count);
        TTimeCode decoded{7, 7, 7, 7};
        FramesToTimeCode(row.count, row.rate, decoded);
        EXPECT_EQ(decoded, row.timeCode);
    }
}

TEST(TimeCodeToFrames, UsesFieldsAsTheyStandAndWrapsSilently)
{
    struct Row {
        TTimeCode timeCode;
        std::int32_t rate;
        std::int32_t count;
    };
    const Row rows[] = {
        {{0, 0, 0, 45}, 30, 45},     // frames above the rate
        {{0, 90, 0, 0}, 30, 162000}, // minutes above 59
        {{1, 2, 3, 4}, 0, 4},        // only the frames count at rate 0
        {{0, 0, 1, 0}, -30, -30},
        {{-1, -2, -3, -4}, 30, -111694},
        {{19885, 0, 0, 0}, 30, -2147387296}, // past the wrap, no error
        {{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}, INT32_MIN, INT32_MIN},
        {{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, INT32_MAX, -2147479988},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "rate " << row.rate << ", count " << row.count);
        EXPECT_EQ(TimeCodeToFrames(row.timeCode, row.rate), row.count);
    }
}

TEST(FramesToTimeCode, GivesUnnormalisedFieldsPastTheUsualRanges)
{
    TTimeCode tc;
    // Divisors that wrap describe the count no more, but still compute.
    FramesToTimeCode(2147483647, 596524, tc);
    EXPECT_EQ(tc, (TTimeCode{-1, 59, 59, 593771}));
}

// A failing step raises, the earlier fields keep their new values and the
// later ones keep what they held.
TEST(FramesToTimeCode, FailsAtTheStepWhoseDivisorIsZeroOrTooSmall)
{
    const TTimeCode before{7, 7, 7, 7};
    struct Row {
        std::int32_t count;
        std::int32_t rate;
        bool overflow; // EIntOverflow rather than EDivByZero
        TTimeCode after;
    };
    const Row rows[] = {
        {0, 0, false, before}, // step 1, count 0 included
        {5, 0, false, before},
        {INT32_MIN, -1, true, before},             // step 1: quotient does not fit
        {1000, 268435456, false, {7, 0, 0, 1000}}, // step 4: rate x 3600 wraps to 0
        {-5, -268435456, false, {7, 0, 0, -5}},
        {1000, 1073741824, false, {7, 7, 0, 1000}}, // step 3: rate x 60 wraps to 0
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "count " << row.count << ", rate " << row.rate);
        TTimeCode tc = before;
        if (row.overflow) {
            EXPECT_THROW(FramesToTimeCode(row.count, row.rate, tc), EIntOverflow);
        } else {
            try {
                FramesToTimeCode(row.count, row.rate, tc);
                ADD_FAILURE() << "no failure";
            } catch (const EDivByZero& error) {
                EXPECT_EQ(error.message(), "Division by zero");
            }
        }
        EXPECT_EQ(tc, row.after);
    }
}

// The four steps as written, in 64 bits: Frames = count rem rate, Seconds =
// (count div rate) rem 60, Minutes = (count div (rate x 60)) rem 60, Hours =
// count div (rate x 3600), the two products wrapped to 32 bits.
TTimeCode stepByStep(std::int32_t count, std::int32_t rate)
{
    const auto wrap = [](std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); };
    const std::int64_t c = count, perMinute = wrap(std::int64_t{rate} * 60), perHour = wrap(perMinute * 60);
    return {static_cast<std::int32_t>(c / perHour), static_cast<std::int32_t>(c / perMinute % 60),
            static_cast<std::int32_t>(c / rate % 60), static_cast<std::int32_t>(c % rate)};
}

TEST(FramesToTimeCode, AgreesWithTheStepsOverTheWholeRange)
{
    std::mt19937 random(15122026);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> nearEdge(596500, 596550);
    for (int i = 0; i < 200000; ++i) {
        const std::int32_t count = any(random);
        const std::int32_t rate = i % 2 ? any(random) : nearEdge(random) * (i % 4 ? 1 : -1);
        if (rate % 268435456 == 0 || (count == INT32_MIN && rate == -1))
            continue; // the failing cases, tested above
        TTimeCode tc;
        FramesToTimeCode(count, rate, tc);
        ASSERT_EQ(tc, stepByStep(count, rate)) << "count " << count << ", rate " << rate;
    }
}

TEST(TimeCodeConversion, FramesToTimeCodeThenBackGivesTheCount)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::int32_t> anyCount(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> anyRate(1, 596523);
    const std::int32_t edgeRates[] = {1, 2, 24, 25, 30, 60, 596523};
    const std::int32_t edgeCounts[] = {0, 1, -1, INT32_MAX, INT32_MIN, INT32_MIN + 1};

    const auto check = [](std::int32_t count, std::int32_t rate) {
        if (count == INT32_MIN && rate == -1)
            return; // the one count whose quotient does not fit
        TTimeCode tc;
        FramesToTimeCode(count, rate, tc);
        ASSERT_EQ(TimeCodeToFrames(tc, rate), count) << "rate " << rate;
        if (rate > 0 && count >= 0) {
            EXPECT_TRUE(tc.Frames >= 0 && tc.Frames < rate && tc.Seconds >= 0 && tc.Seconds < 60 && tc.Minutes >= 0 &&
                        tc.Minutes < 60 && tc.Hours >= 0)
                << "count " << count << ", rate " << rate;
        }
    };
    for (const std::int32_t rate : edgeRates)
        for (const std::int32_t count : edgeCounts) {
            check(count, rate);
            check(count, -rate);
        }
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t rate = anyRate(random);
        const std::int32_t count = anyCount(random);
        check(count, rate);
        check(count, -rate);
    }
}

} // namespace

namespace {

TEST(ExactTimeCode, SplitsACountAtEveryRate)
{
    struct Row {
        std::uint32_t frames;
        std::int32_t rate;
        TTimeCode timeCode;
    };
    const Row rows[] = {
        {0, 1, {0, 0, 0, 0}},
        {45, 30, {0, 0, 1, 15}},
        {2147483647, 30, {19884, 6, 28, 7}},
        {2147483648u, 30, {19884, 6, 28, 8}}, // the magnitude of -2147483648
        {4294967295u, 1, {1193046, 28, 15, 0}},
        {2147483647, 596523, {1, 0, 0, 847}}, // the last rate whose hour fits 32 bits
        {2147483647, 596524, {0, 59, 59, 593771}},
        {2147483647, 48000, {12, 25, 39, 11647}},
        {1000000000, 1000000, {0, 16, 40, 0}},
        {1862784000, 2822400, {0, 11, 0, 0}},  // 11 minutes of DSD64
        {1342177281, 268435456, {0, 0, 5, 1}}, // rate x 3600 a multiple of 2^32
        {1000, 1073741824, {0, 0, 0, 1000}},   // rate x 60 one
        {2147483647, 2147483647, {0, 0, 1, 0}},
        {2147483648u, 2147483647, {0, 0, 1, 1}},
        {4294967295u, 2147483647, {0, 0, 2, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.frames << " frames at " << row.rate);
        EXPECT_EQ(exactTimeCode(row.frames, row.rate), row.timeCode);
        EXPECT_EQ(exactFrameCount(row.timeCode, row.rate), std::int64_t{row.frames});
    }
}

// Where FramesToTimeCode's divisors fit, both split alike, a negative count
// into the negated fields of its magnitude; at every rate the fields count
// back to the count, exactly and as TimeCodeToFrames wraps it.
TEST(ExactTimeCode, AgreesWithTheWindowsConversions)
{
    std::mt19937 random(1012027);
    std::uniform_int_distribution<std::int32_t> anyCount(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> fittingRate(1, 596523);
    std::uniform_int_distribution<std::int32_t> anyRate(1, INT32_MAX);
    const auto negated = [](const TTimeCode& tc) { return TTimeCode{-tc.Hours, -tc.Minutes, -tc.Seconds, -tc.Frames}; };
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t count = i == 0 ? INT32_MIN : i == 1 ? INT32_MAX : anyCount(random);
        const std::uint32_t frames = magnitude(count);
        const std::int32_t rate = fittingRate(random);
        TTimeCode window;
        FramesToTimeCode(count, rate, window);
        ASSERT_EQ(count < 0 ? negated(exactTimeCode(frames, rate)) : exactTimeCode(frames, rate), window)
            << "count " << count << ", rate " << rate;

        const std::int32_t wide = anyRate(random);
        const TTimeCode exact = exactTimeCode(frames, wide);
        ASSERT_EQ(exactFrameCount(exact, wide), std::int64_t{frames}) << frames << " frames at " << wide;
        ASSERT_EQ(TimeCodeToFrames(exact, wide), static_cast<std::int32_t>(frames)) << frames << " frames at " << wide;
    }
}

} // namespace
