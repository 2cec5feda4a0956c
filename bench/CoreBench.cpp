// Cost of the time code conversions and of one whole calculate run, over a
// fixed table of varied inputs so that no branch sees a single constant.
// Run as one command line:
//   build/bench/tempirel_core_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//       --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "CalcCommand.h"
#include "FakeCalcWindow.h"
#include "FrameUnt.h"
#include "IntegerText.h"
#include "TapeFile.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

// One row of the window's input. The bare benchmark at the end reads these texts by fixed offsets
// without checking lengths, so a new row needs a rate of two digits and time codes of eleven
// characters, every field two digits wide.
struct Input {
    std::string_view rate;
    std::string_view first;
    std::int32_t operation;
    std::string_view second;
};

// Valid window inputs of every operation, short and long results.
constexpr std::array<Input, 16> Inputs{{
    {"30", "00:01'00\"00", OpAdd, "00:00'30\"00"},
    {"30", "01:02'03\"04", OpAdd, "00:00'59\"29"},
    {"25", "10:59'59\"24", OpSubtract, "00:00'00\"01"},
    {"24", "00:00'01\"15", OpSubtract, "00:00'03\"00"},
    {"30", "00:00'02\"00", OpMultiply, "00:00'00\"03"},
    {"60", "00:01'00\"00", OpDivide, "00:00'00\"07"},
    {"30", "99:59'59\"29", OpAdd, "99:59'59\"29"},
    {"50", "23:59'59\"49", OpSubtract, "12:00'00\"00"},
    {"29", "00:10'00\"00", OpDivide, "00:00'10\"00"},
    {"30", "05:05'05\"05", OpAdd, "05:05'05\"05"},
    {"24", "00:00'00\"12", OpMultiply, "00:00'00\"12"},
    {"30", "12:34'56\"12", OpSubtract, "01:02'03\"04"},
    {"25", "00:59'59\"24", OpAdd, "00:00'00\"01"},
    {"30", "00:00'00\"00", OpSubtract, "01:00'00\"01"},
    {"60", "02:30'00\"30", OpDivide, "00:00'01\"00"},
    {"30", "07:00'00\"00", OpAdd, "00:45'10\"20"},
}};

// Fields run hours, minutes, seconds, frames. The last row is 99:59'59"29 doubled at rate 30:
// 719999 x 30 + 28 = 21599998. A negative time has its sign on each field that isn't zero.
constexpr std::array<TTimeCode, 8> TimeCodes{{
    {0, 1, 30, 0},
    {1, 2, 3, 4},
    {99, 59, 59, 29},
    {0, 0, 0, 7},
    {12, 34, 56, 12},
    {23, 59, 59, 23},
    {0, 0, -1, -15},
    {199, 59, 59, 28},
}};

// Has as many entries as TimeCodes, so a shared index always pairs the same rate with the same
// time code.
constexpr std::array<std::int32_t, 8> Rates{30, 25, 24, 60, 29, 50, 30, 25};

void BM_CalcExecute(benchmark::State& state)
{
    // Filled before the timed loop, so that setting the inputs isn't measured. The loop catches
    // nothing, so no row may raise an error: the divisors in the table are 7, 290 and 60 frames,
    // never zero.
    std::array<FakeCalcWindow, Inputs.size()> windows;
    for (std::size_t k = 0; k < Inputs.size(); ++k)
        windows[k].setInputs(Inputs[k].rate, Inputs[k].first, Inputs[k].operation, Inputs[k].second);
    std::size_t i = 0;
    for (auto _ : state) {
        FakeCalcWindow& window = windows[i++ % windows.size()];
        // The one fake window serves as all three arguments of the run.
        calcExecute(window, window, window);
        benchmark::DoNotOptimize(window.resultado.view().data());
    }
}
BENCHMARK(BM_CalcExecute);

void BM_TextToTimeCode(benchmark::State& state)
{
    // Only takes the place of the message dialog; its inputs stay unset.
    FakeCalcWindow dialog;
    TTimeCode tc;
    std::size_t i = 0;
    for (auto _ : state) {
        TextToTimeCode(Inputs[i++ % Inputs.size()].first, tc, dialog);
        benchmark::DoNotOptimize(tc);
    }
}
BENCHMARK(BM_TextToTimeCode);

void BM_TimeCodeToText(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const TimeCodeText text = TimeCodeToText(TimeCodes[i++ % TimeCodes.size()]);
        // The address points into `text`, which lives until the end of the pass, so the formatted
        // characters count as used.
        benchmark::DoNotOptimize(text.view().data());
    }
}
BENCHMARK(BM_TimeCodeToText);

void BM_TimeCodeToFrames(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++;
        // Both tables have eight entries, so this cycles through eight fixed pairs.
        benchmark::DoNotOptimize(TimeCodeToFrames(TimeCodes[k % TimeCodes.size()], Rates[k % Rates.size()]));
    }
}
BENCHMARK(BM_TimeCodeToFrames);

void BM_FramesToTimeCode(benchmark::State& state)
{
    constexpr std::array<std::int32_t, 8> counts{0, 1799, 111694, 10799999, -45, 2700, 257, 21599998};
    TTimeCode tc;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++;
        // The rate moves on every third pass, so the pairs shift and repeat only after 24 passes.
        // The count 1799 meets rate 30 at k = 1 and rate 60 at k = 9.
        FramesToTimeCode(counts[k % counts.size()], Rates[(k / 3) % Rates.size()], tc);
        benchmark::DoNotOptimize(tc);
    }
}
BENCHMARK(BM_FramesToTimeCode);

void BM_TextToInteger(benchmark::State& state)
{
    // Mixes plain decimals with a sign, the $ and 0x prefixes, a leading space and the largest
    // 32-bit value. Each must convert, as an exception here would end the run.
    constexpr std::array<std::string_view, 8> texts{"30", "25", "-1", "$F", "24", "0x1F", " 60", "2147483647"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToInteger(texts[i++ % texts.size()]));
}
BENCHMARK(BM_TextToInteger);

void BM_DecimalText(benchmark::State& state)
{
    // Lengths from one digit to ten, with and without a sign, so that the digit count varies from
    // pass to pass.
    constexpr std::array<std::int32_t, 8> values{0, 1800, -45, 10799999, 257, -108001, 7, 2147483647};
    std::size_t i = 0;
    for (auto _ : state) {
        const DecimalText text(values[i++ % values.size()]);
        benchmark::DoNotOptimize(text.view().data());
    }
}
BENCHMARK(BM_DecimalText);

// The floor: the same parse-add-format work with no checks, no messages and
// no source or sink, to read the cost of the real run against.
void BM_BareParseAddFormat(benchmark::State& state)
{
    const auto pair = [](const char* s) { return (s[0] - '0') * 10 + (s[1] - '0'); };
    const auto frames = [&](std::string_view text, int rate) {
        // Reads the pairs at offsets 0, 3, 6 and 9 and skips the separators. At rate 30,
        // 01:02'03"04 gives ((1 x 60 + 2) x 60 + 3) x 30 + 4 = 111694.
        const char* s = text.data();
        return ((pair(s) * 60 + pair(s + 3)) * 60 + pair(s + 6)) * rate + pair(s + 9);
    };
    std::size_t i = 0;
    char out[16];
    for (auto _ : state) {
        const Input& in = Inputs[i++ % Inputs.size()];
        const int rate = (in.rate[0] - '0') * 10 + (in.rate[1] - '0');
        // Adds whatever the row's operation is. The largest sum, 21599998, fits an int and the 16
        // characters of `out`.
        const int sum = frames(in.first, rate) + frames(in.second, rate);
        benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, sum).ptr);
    }
}
BENCHMARK(BM_BareParseAddFormat);

} // namespace

// A kept tape of 100,000 rows (a year without clearing) read whole, as the
// window reads it after its first paint.
void BM_ReadKeptTape(benchmark::State& state)
{
    FakeCalcWindow window;
    // The whole file is built in memory before timing starts; 100,000 rows are 6,250 rounds of the
    // input table.
    std::string file = tapeFileHeader();
    for (std::size_t i = 0; i < 100'000; ++i) {
        const Input& input = Inputs[i % Inputs.size()];
        window.setInputs(input.rate, input.first, input.operation, input.second);
        file += tapeFileLine(calcExecute(window, window, window));
    }
    for (auto _ : state) {
        // The contents are destroyed at the end of each pass, so the time includes freeing the
        // rows as well as reading them.
        const TapeFileContents read = readTapeFile(file);
        benchmark::DoNotOptimize(read.rows.data());
    }
    // Reported beside the time, so that a change in the size of a row can be told from a change in
    // reading speed.
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_ReadKeptTape)->Unit(benchmark::kMillisecond);

// Supplies main, which reads the benchmark flags and runs everything registered by the BENCHMARK
// lines.
BENCHMARK_MAIN();
