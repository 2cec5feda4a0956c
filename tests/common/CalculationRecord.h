#pragma once

#include <cstdint>

#include "CalcCommand.h"
#include "FrameUnt.h"

// A calculation as the window records it, from two frame counts at a rate:
// the result combined as the window combines it, the time codes written
// from the counts (left at zero for a rate of 0, which has none).
inline tempirel::core::CalculationRecord calculationOf(std::int32_t rate, std::int32_t first, std::int32_t operation,
                                                       std::int32_t second, bool dropFrame = false)
{
    using namespace tempirel::core;
    CalculationRecord calculation;
    calculation.rate = rate;
    calculation.operation = operation;
    calculation.firstFrames = first;
    calculation.secondFrames = second;
    calculation.resultFrames = combineFrames(operation, first, second);
    calculation.dropFrame = dropFrame;
    if (rate != 0) {
        FramesToTimeCode(first, rate, calculation.first);
        FramesToTimeCode(second, rate, calculation.second);
        FramesToTimeCode(calculation.resultFrames, rate, calculation.result);
    }
    return calculation;
}
