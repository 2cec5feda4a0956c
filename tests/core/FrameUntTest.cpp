#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "FrameUnt.h"
#include "Errors.h"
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
