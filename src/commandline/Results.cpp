#include "Results.h"

#include "IntegerText.h"

namespace tempirel::commandline {

void ResultWriter::operand(std::int32_t frames)
{
    if (outputs_.frames)
        duration(frames, counting_, false);
}

void ResultWriter::result(std::int32_t frames)
{
    duration(frames, counting_, true);
    if (outputs_.converted)
        duration(core::convertFrames(frames, counting_.frameRate(), outputs_.converted->frameRate()),
                 *outputs_.converted, true);
}

void ResultWriter::duration(std::int32_t frames, const Counting& counting, bool withLabel)
{
    if (withLabel)
        out_.line(labelText(frames, counting));
    if (outputs_.frames)
        out_.line(core::DecimalText(frames).view());
    if (outputs_.realTime)
        out_.line(core::realTimeText(core::realTimeMilliseconds(frames, counting.frameRate())));
}

} // namespace tempirel::commandline
