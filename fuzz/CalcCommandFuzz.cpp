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
#include "Errors.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

class FuzzWindow : public CalcSource, public CalcSink, public MessageDialog {
public:
    std::string rate, first, second;
    std::int32_t op = 0;
    int written = 0, messages = 0;

    std::string_view frameRateText() override { return rate; }
    std::string_view firstTimeCodeText() override { return first; }
    std::string_view secondTimeCodeText() override { return second; }
    std::int32_t operation() override { return op; }
    void setFirstFrames(std::string_view) override { FUZZ_CHECK(written++ == 0); }
    void setSecondFrames(std::string_view) override { FUZZ_CHECK(written++ == 1); }
    void setResultTimeCode(std::string_view) override { FUZZ_CHECK(written++ == 2); }
    void setResultFrames(std::string_view) override { FUZZ_CHECK(written++ == 3); }
    void showMessage(std::string_view) override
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
    window.op = provider.ConsumeIntegral<std::int32_t>();
    window.rate = provider.ConsumeRandomLengthString(16);
    window.first = provider.ConsumeRandomLengthString(20);
    window.second = provider.ConsumeRemainingBytesAsString();

    try {
        calcExecute(window, window, window);
        FUZZ_CHECK(window.written == 4);
    } catch (const EConvertError& error) {
        FUZZ_CHECK(window.written == 0 && window.messages == 0);
        FUZZ_CHECK(error.message() == "'" + window.rate + "' is not a valid integer value");
    } catch (const EDivByZero& error) {
        FUZZ_CHECK(window.written == 2 && error.message() == "Division by zero");
    } catch (const EIntOverflow& error) {
        FUZZ_CHECK(window.written == 2 && error.message() == "Integer overflow");
    }
    FUZZ_CHECK(window.messages <= 8);
    return 0;
}
