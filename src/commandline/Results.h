#pragma once

#include <cstdint>
#include <optional>

#include "Counting.h"
#include "Output.h"

namespace tempirel::commandline {

// What is printed of each duration besides the result's time code.
struct ResultOptions {
    bool frames = false;                               // frame counts, the operands' too
    bool realTime = false;                             // each duration on the wall clock
    std::optional<Counting> converted;                 // the result again at another rate
    const core::TimeCodeForm* form = &CommandLineForm; // how every time code is written
};

// Writes the durations of a run in order, one item a line: each operand
// (only with frame counts: its count, then its real time), then the result
// (its time code, count and real time), then the result at the other rate.
class ResultWriter {
public:
    ResultWriter(Output& out, const Counting& counting, const ResultOptions& options)
        : out_(out), counting_(counting), options_(options)
    {}

    void operand(std::int32_t frames);
    void result(std::int32_t frames);

private:
    void duration(std::int32_t frames, const Counting& counting, bool withLabel);

    Output& out_;
    const Counting counting_;
    const ResultOptions options_;
};

} // namespace tempirel::commandline
