/*
 * Runs one calculation from start to end: it reads the rate and two time codes from the source,
 * turns the codes into frame counts, combines them by the chosen operation and hands the sink its
 * texts.
 */
#include "CalcCommand.h"

#include <limits>

#include "FrameUnt.h"
#include "SysArith.h"
#include "SysConvert.h"

namespace {

// The exact result must fit: a sum, difference or product that wrapped
// would show a plainly wrong time code.
std::int32_t Checked(std::int64_t exact)
{
    if (exact < std::numeric_limits<std::int32_t>::min() ||
        exact > std::numeric_limits<std::int32_t>::max())
        throw EIntOverflow();
    return static_cast<std::int32_t>(exact);
}

std::int32_t Combine(std::int32_t operation, std::int32_t first, std::int32_t second)
{
    // Widened before the arithmetic, so that even a product of two 32-bit counts is exact when
    // Checked compares it with the 32-bit range.
    const std::int64_t a = first, b = second;
    switch (operation) {
    case OpAdd:
        return Checked(a + b);
    case OpSubtract:
        return Checked(a - b);
    case OpMultiply:
        return Checked(a * b);
    case OpDivide:
        return IntDiv(first, second);
    // An operation code other than the four gives 0, not an error.
    default:
        return 0;
    }
}

} // namespace

void CalcExecute(ICalcSource& source, ICalcSink& sink, IMessageDialog& dialog)
{
    const std::int32_t rate = TextToInteger(source.FrameRateText());

    TTimeCode first, second;
    TextToTimeCode(source.FirstTimeCodeText(), first, dialog);
    TextToTimeCode(source.SecondTimeCodeText(), second, dialog);

    const std::int32_t firstFrames = TimeCodeToFrames(first, rate);
    const std::int32_t secondFrames = TimeCodeToFrames(second, rate);
    // Shown before the counts are combined: if Combine raises EIntOverflow, both operand counts
    // already stand in the sink and the result is not set.
    sink.SetFirstFrames(DecimalText(firstFrames).View());
    sink.SetSecondFrames(DecimalText(secondFrames).View());

    const std::int32_t result = Combine(source.Operation(), firstFrames, secondFrames);

    TTimeCode resultTimeCode;
    FramesToTimeCode(result, rate, resultTimeCode);
    sink.SetResultTimeCode(TimeCodeToText(resultTimeCode));
    sink.SetResultFrames(DecimalText(result).View());
}
