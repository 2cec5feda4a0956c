#include "DropFrameRefusal.h"

#include <utility>

#include "DropFrame.h"
#include "IntegerArithmetic.h"
#include "IntegerText.h"
#include "TimeCodeWriter.h"

namespace tempirel::core {

std::string filledText(std::string_view text, std::string_view first, std::string_view second)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && (text[at + 1] == '1' || text[at + 1] == '2')) {
            filled.append(text[at + 1] == '1' ? first : second);
            ++at;
        } else {
            filled.push_back(text[at]);
        }
    }
    return filled;
}

DropFrameError::DropFrameError(const char* text, std::string value, const char* reason, std::string reasonValue)
    : EConvertError(filledText(text, value, reason ? filledText(reason, reasonValue) : std::string())), text_(text),
      value_(std::move(value)), reason_(reason), reasonValue_(std::move(reasonValue))
{}

void checkWindowDropFrameRate(std::int32_t rate)
{
    if (!isWindowDropFrameRate(rate))
        throw DropFrameError(DropFrameRateText, std::string(DecimalText(rate).view()));
}

namespace {

std::string twoDigits(std::int32_t value)
{
    char digits[20];
    return std::string(digits, writeTwoDigitsOrMore(digits, magnitude(value)));
}

} // namespace

void checkDropFrameLabel(const TTimeCode& label, std::int32_t rate, LabelField field)
{
    const char* reason = nullptr;
    std::string reasonValue;
    switch (dropFrameFault(label, rate)) {
    case DropFrameFault::None: return;
    case DropFrameFault::NegativeField: reason = NegativeFieldText; break;
    case DropFrameFault::MinutesOutOfRange: reason = MinutesAbove59Text; break;
    case DropFrameFault::SecondsOutOfRange: reason = SecondsAbove59Text; break;
    case DropFrameFault::FramesOutOfRange:
        reason = FramesAboveText;
        reasonValue = twoDigits(rate - 1);
        break;
    case DropFrameFault::SkippedLabel:
        reason = SkippedLabelText;
        reasonValue = twoDigits(droppedLabelsPerMinute(rate) - 1);
        break;
    }
    char buffer[TimeCodeTextCapacity];
    char* const end = writeTimeCode(buffer, label, false, WindowDropFrameLayout);
    throw DropFrameError(field == LabelField::First ? FirstLabelText : SecondLabelText, std::string(buffer, end),
                         reason, std::move(reasonValue));
}

} // namespace tempirel::core
