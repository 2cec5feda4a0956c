// --sum's reading of its input: any bytes, read in chunks of any size, at
// the window's rates and drop-frame. sumLines over the chunks must give what
// adding the lines of the whole input one by one gives: the same total or
// the same failure, wherever the reads split the lines. A byte-order mark
// before the input changes nothing. A total's text, as the command line
// prints it, sums back to the same total.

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
    const std::int32_t rate = Rates[data[0] % 8];
    const bool dropFrame = (data[0] & 8) != 0 && rate > 0 && rate <= 120 && rate % 30 == 0;
    const Counting counting{rate, dropFrame, false};
    const std::size_t chunk = 1 + data[1] % 64;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

    std::string direct;
    ChunkedSource source(input, chunk);
    try {
        direct = std::to_string(sumLines(source, counting));
    } catch (const base::Exception& error) {
        direct = error.message();
    }
    FUZZ_CHECK(direct == lineByLine(input, counting));
    static constexpr std::string_view Mark = "\xef\xbb\xbf";
    if (!input.starts_with(Mark))
        FUZZ_CHECK(lineByLine(std::string(Mark).append(input), counting) == direct);

    // The writer's text reads back, where a time code's fields are the
    // count's own (rate x 3600 within 32 bits, no wrap).
    if (rate > 0 && rate <= 120 && !direct.empty() && (direct.front() == '-' || std::isdigit(direct.front()))) {
        const std::string written = labelText(static_cast<std::int32_t>(std::stoll(direct)), counting);
        FUZZ_CHECK(lineByLine(written, counting) == direct);
    }
    return 0;
}
