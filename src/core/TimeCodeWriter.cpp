// A time code's text in a layout, and decimal digits.

#include "TimeCodeWriter.h"

#include "IntegerArithmetic.h"

namespace tempirel::core {

namespace {

char* writeSigned(char* out, std::int32_t value) noexcept
{
    if (value < 0)
        *out++ = '-';
    return writeDigits(out, magnitude(value), 1);
}

char* writeField(char* out, std::int32_t field, bool negative) noexcept
{
    if (negative || field >= 0)
        return writeTwoDigitsOrMore(out, magnitude(field));
    out = writeSigned(out, field / 10);
    return writeSigned(out, field % 10);
}

} // namespace

char* writeTimeCode(char* out, const TTimeCode& fields, bool negative, const TimeCodeLayout& layout) noexcept
{
    // The fields are read one by one: a wide load of all four would wait for
    // the stores of FramesToTimeCode, which has just written them one by one.
    const std::int32_t hours = fields.Hours, minutes = fields.Minutes, seconds = fields.Seconds, frames = fields.Frames;
    if (negative)
        *out++ = '-';
    out = writeField(out, hours, negative);
    *out++ = layout.separators[0];
    out = writeField(out, minutes, negative);
    *out++ = layout.separators[1];
    out = writeField(out, seconds, negative);
    *out++ = layout.separators[2];
    return writeField(out, frames, negative);
}

std::string timeCodeString(const TTimeCode& fields, bool negative, const TimeCodeLayout& layout)
{
    char buffer[TimeCodeTextCapacity];
    return std::string(buffer, writeTimeCode(buffer, fields, negative, layout));
}

} // namespace tempirel::core
