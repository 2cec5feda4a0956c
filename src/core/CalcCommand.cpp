/*
 * Runs one calculation between an abstract source and sink: texts become frame counts, the counts
 * are combined, and the result goes back out as a time code and a count. The drop-frame choice
 * selects the conversion on the way in and on the way out, while combineFrames works on plain
 * counts in both modes. Errors are left to propagate, so the order of the steps decides what the
 * sink has received by then.
 */
#include "CalcCommand.h"

#include "DropFrame.h"
#include "DropFrameRefusal.h"
#include "FrameUnt.h"
#include "IntegerArithmetic.h"
#include "IntegerText.h"

namespace tempirel::core {

std::int32_t combineFrames(std::int32_t operation, std::int32_t first, std::int32_t second)
{
    // The exact result must fit: a sum, difference or product that wrapped
    // would show a plainly wrong time code.
    const std::int64_t a = first, b = second;
    // In 64 bits none of the three exact results can overflow, so narrowing sees the true value:
    // 2147483647 + 1 arrives as 2147483648 and is refused instead of wrapping to a negative count.
    switch (operation) {
    case OpAdd: return narrowToInt32(a + b);
    case OpSubtract: return narrowToInt32(a - b);
    case OpMultiply: return narrowToInt32(a * b);
    case OpDivide: return intDiv(first, second);
    default: return 0;
    }
}

namespace {

// A time code's frame count, counted as a drop-frame label or as today.
std::int32_t labelFrames(const TTimeCode& label, std::int32_t rate, bool dropFrame, LabelField field)
{
    if (!dropFrame)
        return TimeCodeToFrames(label, rate);
    // Must come before the conversion, so that a label that drop-frame counting skips raises an
    // error naming its field instead of being counted.
    checkDropFrameLabel(label, rate, field);
    return DropFrameToFrames(label, rate);
}

// The result's drop-frame label and its text.
void writeDropFrameResult(std::int32_t result, std::int32_t rate, CalcSink& sink, TTimeCode& label)
{
    label = dropFrameFields(result, rate);
    sink.setResultTimeCode(label, dropFrameText(result, rate, WindowDropFrameLayout));
}

} // namespace

CalculationRecord calcExecute(CalcSource& source, CalcSink& sink, base::MessageDialog& dialog)
{
    const std::int32_t rate = TextToInteger(source.frameRateText());
    const bool dropFrame = source.dropFrame();
    if (dropFrame)
        checkWindowDropFrameRate(rate);

    TTimeCode first, second;
    TextToTimeCode(source.firstTimeCodeText(), first, dialog);
    TextToTimeCode(source.secondTimeCodeText(), second, dialog);

    // Both counts are worked out before either is written, so a bad second label leaves the sink
    // untouched.
    const std::int32_t firstFrames = labelFrames(first, rate, dropFrame, LabelField::First);
    const std::int32_t secondFrames = labelFrames(second, rate, dropFrame, LabelField::Second);
    sink.setFirstFrames(DecimalText(firstFrames).view());
    sink.setSecondFrames(DecimalText(secondFrames).view());

    // Asked for only now, so a failure in combining comes after both counts have been shown.
    const std::int32_t operation = source.operation();
    const std::int32_t result = combineFrames(operation, firstFrames, secondFrames);

    TTimeCode resultTimeCode;
    if (dropFrame) {
        writeDropFrameResult(result, rate, sink, resultTimeCode);
    } else {
        FramesToTimeCode(result, rate, resultTimeCode);
        sink.setResultTimeCode(resultTimeCode, TimeCodeToText(resultTimeCode).view());
    }
    sink.setResultFrames(result, DecimalText(result).view());
    return {rate, first, second, resultTimeCode, operation, firstFrames, secondFrames, result, dropFrame};
}

} // namespace tempirel::core
