// A label text read at 30, 60 or 120 drop-frame has a fault exactly when it
// is out of range or skipped; a valid one goes to its frame count and back,
// and its text reads back as the same label. Any count has a valid label.
// Real time and rate conversion on any integers keep signs and order and
// raise only their two errors.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "DropFrame.h"
#include "Errors.h"
#include "FrameUnt.h"
#include "FuzzCheck.h"
#include "IntegerText.h"
#include "MessageDialog.h"
#include "RealTime.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

class SilentDialog : public MessageDialog {
public:
    void showMessage(std::string_view) override {}
};

// The fault rule spelt out plainly, to hold dropFrameFault against.
bool isValidLabel(const TTimeCode& tc, std::int32_t rate)
{
    const bool inRange = tc.Hours >= 0 && tc.Minutes >= 0 && tc.Minutes <= 59 && tc.Seconds >= 0 && tc.Seconds <= 59 &&
                         tc.Frames >= 0 && tc.Frames < rate;
    const bool skipped = tc.Minutes % 10 != 0 && tc.Seconds == 0 && tc.Frames < rate / 15;
    return inRange && !skipped;
}

// Reads "HH:MM:SS;FF", an optional "-" first, as four integers.
std::optional<TTimeCode> readDropFrameText(std::string_view text, bool& negative)
{
    negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    std::int32_t fields[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t end = i < 3 ? text.find(i < 2 ? ':' : ';') : text.size();
        if (end == std::string_view::npos || !tryTextToInteger(text.substr(0, end), fields[i]))
            return std::nullopt;
        text.remove_prefix(i < 3 ? end + 1 : end);
    }
    return TTimeCode{fields[0], fields[1], fields[2], fields[3]};
}

void checkLabel(const TTimeCode& label, std::int32_t rate)
{
    const DropFrameFault fault = dropFrameFault(label, rate);
    FUZZ_CHECK((fault == DropFrameFault::None) == isValidLabel(label, rate));
    if (fault != DropFrameFault::None)
        return;
    // Hours of two characters give a count well inside 32 bits.
    const std::int32_t count = DropFrameToFrames(label, rate);
    FUZZ_CHECK(count >= 0);
    FUZZ_CHECK(FramesToDropFrame(static_cast<std::uint32_t>(count), rate) == label);
    bool negative = true;
    const std::optional<TTimeCode> read = readDropFrameText(dropFrameText(count, rate), negative);
    FUZZ_CHECK(read == label && !negative);
}

void checkCount(std::int32_t count, std::int32_t rate)
{
    const std::uint32_t frames = static_cast<std::uint32_t>(count);
    const TTimeCode label = FramesToDropFrame(frames, rate);
    FUZZ_CHECK(dropFrameFault(label, rate) == DropFrameFault::None);
    if (count >= 0)
        FUZZ_CHECK(DropFrameToFrames(label, rate) == count);
    bool negative = false;
    const std::optional<TTimeCode> read = readDropFrameText(dropFrameText(count, rate), negative);
    FUZZ_CHECK(read.has_value() && negative == (count < 0));
    FUZZ_CHECK(*read == FramesToDropFrame(count < 0 ? 0u - frames : frames, rate));
}

int sign(std::int64_t value) { return (value > 0) - (value < 0); }

void checkRealTime(std::int32_t frames, FrameRate rate)
{
    if (rate.rate == 0) {
        try {
            realTimeMilliseconds(frames, rate);
            FUZZ_CHECK(false);
        } catch (const EDivByZero&) {}
        return;
    }
    const std::int64_t ms = realTimeMilliseconds(frames, rate);
    FUZZ_CHECK(ms == 0 || sign(ms) == sign(frames) * sign(rate.rate));
    if (frames != INT32_MIN)
        FUZZ_CHECK(realTimeMilliseconds(-frames, rate) == -ms);
    if (frames != INT32_MAX)
        FUZZ_CHECK(rate.rate > 0 ? realTimeMilliseconds(frames + 1, rate) >= ms
                                 : realTimeMilliseconds(frames + 1, rate) <= ms);
}

// The converted count, or nothing when it does not fit in 32 bits.
std::optional<std::int32_t> tryConvert(std::int32_t frames, FrameRate from, FrameRate to)
{
    try {
        return convertFrames(frames, from, to);
    } catch (const EIntOverflow&) {
        return std::nullopt;
    }
}

void checkConversion(std::int32_t frames, FrameRate from, FrameRate to)
{
    if (from.rate == 0 || to.rate == 0) {
        try {
            convertFrames(frames, from, to);
            FUZZ_CHECK(false);
        } catch (const EDivByZero&) {}
        return;
    }
    const std::optional<std::int32_t> converted = tryConvert(frames, from, to);
    if (!converted)
        return;
    FUZZ_CHECK(*converted == 0 || sign(*converted) == sign(frames) * sign(from.rate) * sign(to.rate));
    if (frames != INT32_MIN) {
        const std::optional<std::int32_t> opposite = tryConvert(-frames, from, to);
        // -2147483648 has no opposite.
        FUZZ_CHECK(*converted == INT32_MIN ? !opposite : opposite == -*converted);
    }
    const bool increasing = (from.rate > 0) == (to.rate > 0);
    if (frames != INT32_MAX)
        if (const auto next = tryConvert(frames + 1, from, to))
            FUZZ_CHECK(increasing ? *next >= *converted : *next <= *converted);
    // A frame at `to` no longer than one at `from`: the conversion back
    // gives the count again.
    const auto k = [](FrameRate r) { return std::int64_t{r.ntsc ? 1001 : 1000}; };
    if (from.rate > 0 && to.rate > 0 && to.rate * k(from) >= from.rate * k(to))
        FUZZ_CHECK(tryConvert(*converted, to, from) == frames);
}

// Mostly the usual rates, sometimes any integer.
FrameRate pickRate(FuzzedDataProvider& provider)
{
    constexpr std::int32_t usual[] = {24, 25, 30, 48, 50, 60, 120, 1, -30};
    const bool ntsc = provider.ConsumeBool();
    if (provider.ConsumeBool())
        return {provider.PickValueInArray(usual), ntsc};
    return {provider.ConsumeIntegral<std::int32_t>(), ntsc};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string text = provider.ConsumeRandomLengthString(32);
    const std::int32_t rate = provider.PickValueInArray({30, 60, 120});

    SilentDialog dialog;
    TTimeCode label;
    TextToTimeCode(text, label, dialog);
    checkLabel(label, rate);

    const std::int32_t count = provider.ConsumeIntegral<std::int32_t>();
    checkCount(count, rate);

    const FrameRate from = pickRate(provider);
    const FrameRate to = pickRate(provider);
    checkRealTime(count, from);
    checkConversion(count, from, to);
    return 0;
}
