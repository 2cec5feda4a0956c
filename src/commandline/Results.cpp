/*
 * Operands and results both go through duration, which writes the label, the count and the real
 * time in that order, each only when wanted. The converted result is computed from the frame
 * count, not from the label already printed.
 */
#include "Results.h"

#include "IntegerText.h"

namespace tempirel::commandline {

void ResultWriter::operand(std::int32_t frames)
{
    // Real time alone does not bring the operands out.
    if (options_.frames)
        duration(frames, counting_, false);
}

void ResultWriter::result(std::int32_t frames)
{
    duration(frames, counting_, true);
    if (options_.converted)
        duration(core::convertFrames(frames, counting_.frameRate(), options_.converted->frameRate()),
                 *options_.converted, true);
}

void ResultWriter::duration(std::int32_t frames, const Counting& counting, bool withLabel)
{
    if (withLabel)
        out_.line(labelText(frames, counting, *options_.form));
    if (options_.frames)
        out_.line(core::DecimalText(frames).view());
    if (options_.realTime)
        out_.line(core::realTimeText(core::realTimeMilliseconds(frames, counting.frameRate())));
}

} // namespace tempirel::commandline
