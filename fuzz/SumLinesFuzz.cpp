// --sum's reading of its input: any bytes, read in chunks of any size, at
// the window's rates and drop-frame, and at audio and other wide rates.
// sumLines over the chunks must give what adding the lines of the whole
// input one by one gives: the same total or the same failure, wherever the
// reads split the lines. A byte-order mark before the input changes
// nothing. A total's text, as the command line prints it in either form,
// sums back to the same total.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Counting.h"
#include "Errors.h"
#include "FuzzCheck.h"
#include "InputLines.h"
#include "ReportText.h"
#include "Sum.h"

using namespace tempirel;
using namespace tempirel::commandline;

namespace {

// Hands out the input a few bytes at a time, so that lines straddle the
// reads anywhere.
class ChunkedSource final : public ByteSource {
public:
    ChunkedSource(std::string_view text, std::size_t chunk) : text_(text), chunk_(chunk) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        const std::size_t count = std::min({size, chunk_, text_.size()});
        std::copy_n(text_.data(), count, buffer);
        text_.remove_prefix(count);
        return count;
    }

private:
    std::string_view text_;
    std::size_t chunk_;
};

// Every line of the input read at once through addSumLine.
std::string lineByLine(std::string_view input, const Counting& counting)
{
    StringSource source(input);
    InputLines lines(source);
    std::int64_t total = 0;
    try {
        while (const auto line = lines.next())
            addSumLine(total, *line, lines.number(), counting);
    } catch (const base::Exception& error) {
        return error.message();
    }
    return std::to_string(total);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static constexpr std::int32_t Rates[] = {30, 60, 120, 25, 24, 1, -30, 0x7fffffff};
    // Audio and wide rates, where rate x 3600 no longer fits 32 bits from
    // 596524 up, chosen by the high bits so that the low ones keep their
    // meaning.
    static constexpr std::int32_t WideRates[] = {48000,      192000,   596523,    596524,     1000000,
                                                 2822400,    11289600, 268435456, 536870912,  1073741824,
                                                 2147483646, 5925,     44100,     2147483647, 1073741825};
    const std::int32_t rate = data[0] >> 4 ? WideRates[(data[0] >> 4) - 1] : Rates[data[0] % 8];
    const bool dropFrame = (data[0] & 8) != 0 && rate > 0 && rate <= 120 && rate % 30 == 0;
    const Counting counting{rate, dropFrame, false};
    const std::size_t chunk = 1 + data[1] % 64;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

    std::string direct;
    ChunkedSource source(input, chunk);
    try {
        direct = std::to_string(sumLines(source, counting).frames);
    } catch (const base::Exception& error) {
        direct = error.message();
    }
    FUZZ_CHECK(direct == lineByLine(input, counting));
    static constexpr std::string_view Mark = "\xef\xbb\xbf";
    if (!input.starts_with(Mark))
        FUZZ_CHECK(lineByLine(std::string(Mark).append(input), counting) == direct);

    // The writer's text reads back at every rate of 1 or more, in both
    // forms.
    if (rate > 0 && !direct.empty() && (direct.front() == '-' || std::isdigit(direct.front()))) {
        const auto total = static_cast<std::int32_t>(std::stoll(direct));
        FUZZ_CHECK(lineByLine(labelText(total, counting, CommandLineForm), counting) == direct);
        for (const tempirel::core::TimeCodeForm& form : tempirel::core::TimeCodeForms)
            FUZZ_CHECK(lineByLine(labelText(total, counting, form), counting) == direct);
    }
    return 0;
}
