/*
 * Words the faults of drop-frame labels, writes frame counts as labels and brings a typed time
 * code into the form that the window's field holds; the first two depend on the counting's
 * dropFrame.
 */
#include "Counting.h"

#include "IntegerText.h"
#include "MaskEditModel.h"
#include "Utf8Chars.h"

namespace tempirel::commandline {

namespace {

// Takes 0 to 99, which it does not check; 7 gives "07".
std::string twoDigits(std::int32_t value)
{
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// Counts characters rather than bytes, so that an accented letter of two bytes in UTF-8 counts
// once.
std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += core::utf8CharLength(text, at))
        ++count;
    return count;
}

} // namespace

std::optional<std::string> labelFault(const core::TTimeCode& label, const Counting& counting)
{
    if (!counting.dropFrame)
        return std::nullopt;
    using core::DropFrameFault;
    switch (core::dropFrameFault(label, counting.rate)) {
    case DropFrameFault::None: return std::nullopt;
    case DropFrameFault::NegativeField: return "a field is negative";
    case DropFrameFault::MinutesOutOfRange: return "its minutes are above 59";
    case DropFrameFault::SecondsOutOfRange: return "its seconds are above 59";
    case DropFrameFault::FramesOutOfRange:
        return "its frames are not below " + std::string(core::DecimalText(counting.rate).view());
    case DropFrameFault::SkippedLabel:
        // The last skipped frame is one below the number dropped: two dropped labels at 30 give
        // "00 to 01".
        return "drop-frame skips frames 00 to " + twoDigits(core::droppedLabelsPerMinute(counting.rate) - 1) +
               " at the start of each minute not a multiple of ten";
    }
    return std::nullopt;
}

std::string labelText(std::int32_t frames, const Counting& counting)
{
    if (counting.dropFrame)
        return core::dropFrameText(frames, counting.rate);
    core::TTimeCode label;
    core::FramesToTimeCode(frames, counting.rate, label);
    return std::string(core::TimeCodeToText(label).view());
}

std::optional<std::string> fieldText(std::string_view text)
{
    // Tried first, because 01:02:03:04 has eleven characters too and would otherwise be kept
    // unconverted by the test below.
    if (field::MaskEditModel field; field.paste(text))
        return field.readText();
    if (characterCount(text) == static_cast<std::size_t>(field::MaskEditModel::Length))
        return std::string(text);
    return std::nullopt;
}

} // namespace tempirel::commandline
