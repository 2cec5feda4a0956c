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

std::optional<DropFrameReason> dropFrameReason(const TTimeCode& label, std::int32_t rate)
{
    switch (dropFrameFault(label, rate)) {
    case DropFrameFault::None: return std::nullopt;
    case DropFrameFault::NegativeField: return DropFrameReason{NegativeFieldText, {}};
    case DropFrameFault::MinutesOutOfRange: return DropFrameReason{MinutesAbove59Text, {}};
    case DropFrameFault::SecondsOutOfRange: return DropFrameReason{SecondsAbove59Text, {}};
    case DropFrameFault::FramesOutOfRange: return DropFrameReason{FramesAboveText, twoDigits(rate - 1)};
    case DropFrameFault::SkippedLabel:
        return DropFrameReason{SkippedLabelText, twoDigits(droppedLabelsPerMinute(rate) - 1)};
    }
    return std::nullopt;
}

void checkDropFrameLabel(const TTimeCode& label, std::int32_t rate, LabelField field)
{
    auto reason = dropFrameReason(label, rate);
    if (!reason)
        return;
    char buffer[TimeCodeTextCapacity];
    char* const end = writeTimeCode(buffer, label, false, WindowDropFrameLayout);
    throw DropFrameError(field == LabelField::First ? FirstLabelText : SecondLabelText, std::string(buffer, end),
                         reason->text, std::move(reason->value));
}

} // namespace tempirel::core
