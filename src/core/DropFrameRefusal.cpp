/*
 * Turns a rate or time code that drop-frame cannot count into a DropFrameError. dropFrameReason
 * maps the fault that dropFrameFault finds to a Portuguese text and its filling value, and
 * checkDropFrameLabel throws these with the field's own text. The label checks take the rate as
 * already accepted, so checkWindowDropFrameRate has to come before them.
 */
#include "DropFrameRefusal.h"

#include <utility>

#include "DropFrame.h"
#include "FilledText.h"
#include "IntegerArithmetic.h"
#include "IntegerText.h"
#include "TimeCodeWriter.h"

namespace tempirel::core {

namespace {

// The Portuguese message: the text with its value and its reason, filled.
std::string messageOf(const char* text, const std::string& value, const char* reason, const std::string& reasonValue)
{
    // The reason is filled on its own first and then becomes %2 of the outer text; a null reason
    // leaves that value empty.
    const std::string reasonText = reason ? filledText(reason, std::span(&reasonValue, 1)) : std::string();
    const std::string values[] = {value, reasonText};
    return filledText(text, values);
}

} // namespace

// The base is built before the members, so messageOf reads both strings before they are moved
// from. The text pointers are kept uncopied and must outlive the error.
DropFrameError::DropFrameError(const char* text, std::string value, const char* reason, std::string reasonValue)
    : EConvertError(messageOf(text, value, reason, reasonValue)), text_(text), value_(std::move(value)),
      reason_(reason), reasonValue_(std::move(reasonValue))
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
    // The highest frame allowed: 29 at rate 30.
    case DropFrameFault::FramesOutOfRange: return DropFrameReason{FramesAboveText, twoDigits(rate - 1)};
    case DropFrameFault::SkippedLabel:
        // The last skipped label: 01 at 30, where two are skipped, and 03 at 60.
        return DropFrameReason{SkippedLabelText, twoDigits(droppedLabelsPerMinute(rate) - 1)};
    }
    return std::nullopt;
}

void checkDropFrameLabel(const TTimeCode& label, std::int32_t rate, LabelField field)
{
    auto reason = dropFrameReason(label, rate);
    if (!reason)
        return;
    throw DropFrameError(field == LabelField::First ? FirstLabelText : SecondLabelText,
                         timeCodeString(label, false, WindowDropFrameLayout), reason->text, std::move(reason->value));
}

} // namespace tempirel::core
