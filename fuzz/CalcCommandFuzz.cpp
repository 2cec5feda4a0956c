// Any frame rate text, time code texts and operation end the calculation
// with its four outputs written (the result's count as a number that its
// text shows), or with one of the three errors and its exact message after
// the outputs of the steps before it.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "CalcCommand.h"
#include "Errors.h"
#include "FakeCalcWindow.h"
#include "FuzzCheck.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

// How many outputs the run wrote; they come in their declared order, and
// every message comes before the first of them.
int writtenInOrder(const FakeCalcWindow& window)
{
    using Step = FakeCalcWindow::Step;
    constexpr Step outputs[] = {Step::FirstFrames, Step::SecondFrames, Step::ResultTimeCode, Step::ResultFrames};
    int written = 0;
    for (const Step step : window.steps()) {
        if (step == Step::Message) {
            FUZZ_CHECK(written == 0);
        } else if (step >= Step::FirstFrames) {
            FUZZ_CHECK(written < 4 && step == outputs[written]);
            ++written;
        }
    }
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    FakeCalcWindow window;
    window.op = provider.ConsumeIntegral<std::int32_t>();
    const std::string rate = provider.ConsumeRandomLengthString(16);
    const std::string first = provider.ConsumeRandomLengthString(20);
    const std::string second = provider.ConsumeRemainingBytesAsString();
    window.rate = rate;
    window.first = first;
    window.second = second;

    try {
        calcExecute(window, window, window);
        FUZZ_CHECK(writtenInOrder(window) == 4);
        // The count handed as a number is the one its text shows.
        FUZZ_CHECK(window.totalFr3.view() == std::to_string(window.resultFrames));
    } catch (const EConvertError& error) {
        FUZZ_CHECK(writtenInOrder(window) == 0 && window.messages.empty());
        FUZZ_CHECK(error.message() == "'" + rate + "' is not a valid integer value");
    } catch (const EDivByZero& error) {
        FUZZ_CHECK(writtenInOrder(window) == 2 && error.message() == "Division by zero");
    } catch (const EIntOverflow& error) {
        FUZZ_CHECK(writtenInOrder(window) == 2 && error.message() == "Integer overflow");
    }
    FUZZ_CHECK(window.messages.size() <= 8);
    return 0;
}
