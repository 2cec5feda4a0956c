// Any frame rate text, time code texts and operation end the calculation
// with its four outputs written, or with one of the three errors and its
// exact message after the outputs of the steps before it.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CalcCommand.h"
#include "FuzzCheck.h"
#include "MessageDialog.h"
#include "SysErrors.h"

namespace {

class FuzzWindow : public ICalcSource, public ICalcSink, public IMessageDialog {
public:
    std::string rate, first, second;
    std::int32_t operation = 0;
    int written = 0, messages = 0;

    std::string FrameRateText() override { return rate; }
    std::string FirstTimeCodeText() override { return first; }
    std::string SecondTimeCodeText() override { return second; }
    std::int32_t Operation() override { return operation; }
    void SetFirstFrames(std::string_view) override { FUZZ_CHECK(written++ == 0); }
    void SetSecondFrames(std::string_view) override { FUZZ_CHECK(written++ == 1); }
    void SetResultTimeCode(std::string_view) override { FUZZ_CHECK(written++ == 2); }
    void SetResultFrames(std::string_view) override { FUZZ_CHECK(written++ == 3); }
    void ShowMessage(std::string_view) override
    {
        FUZZ_CHECK(written == 0);
        ++messages;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    FuzzWindow window;
    window.operation = provider.ConsumeIntegral<std::int32_t>();
    window.rate = provider.ConsumeRandomLengthString(16);
    window.first = provider.ConsumeRandomLengthString(20);
    window.second = provider.ConsumeRemainingBytesAsString();

    try {
        CalcExecute(window, window, window);
        FUZZ_CHECK(window.written == 4);
    } catch (const EConvertError& error) {
        FUZZ_CHECK(window.written == 0 && window.messages == 0);
        FUZZ_CHECK(error.Message() == "'" + window.rate + "' is not a valid integer value");
    } catch (const EDivByZero& error) {
        FUZZ_CHECK(window.written == 2 && error.Message() == "Division by zero");
    } catch (const EIntOverflow& error) {
        FUZZ_CHECK(window.written == 2 && error.Message() == "Integer overflow");
    }
    FUZZ_CHECK(window.messages <= 8);
    return 0;
}
