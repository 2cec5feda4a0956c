#include "CalcCommand.h"

#include "FrameUnt.h"
#include "IntegerArithmetic.h"
#include "IntegerText.h"

namespace tempirel::core {

std::int32_t combineFrames(std::int32_t operation, std::int32_t first, std::int32_t second)
{
    // The exact result must fit: a sum, difference or product that wrapped
    // would show a plainly wrong time code.
    const std::int64_t a = first, b = second;
    switch (operation) {
    case OpAdd: return narrowToInt32(a + b);
    case OpSubtract: return narrowToInt32(a - b);
    case OpMultiply: return narrowToInt32(a * b);
    case OpDivide: return intDiv(first, second);
    default: return 0;
    }
}

Calculation calcExecute(CalcSource& source, CalcSink& sink, base::MessageDialog& dialog)
{
    const std::int32_t rate = TextToInteger(source.frameRateText());

    TTimeCode first, second;
    TextToTimeCode(source.firstTimeCodeText(), first, dialog);
    TextToTimeCode(source.secondTimeCodeText(), second, dialog);

    const std::int32_t firstFrames = TimeCodeToFrames(first, rate);
    const std::int32_t secondFrames = TimeCodeToFrames(second, rate);
    sink.setFirstFrames(DecimalText(firstFrames).view());
    sink.setSecondFrames(DecimalText(secondFrames).view());

    const std::int32_t operation = source.operation();
    const std::int32_t result = combineFrames(operation, firstFrames, secondFrames);

    TTimeCode resultTimeCode;
    FramesToTimeCode(result, rate, resultTimeCode);
    sink.setResultTimeCode(resultTimeCode, TimeCodeToText(resultTimeCode).view());
    sink.setResultFrames(result, DecimalText(result).view());
    return {rate, first, second, resultTimeCode, operation, firstFrames, secondFrames, result};
}

} // namespace tempirel::core
