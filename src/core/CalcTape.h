#pragma once

// The tape of calculations: every calculation that succeeded, their total,
// and the texts they are copied and saved as.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CalcCommand.h"
#include "FrameUnt.h"

namespace tempirel::core {

// The three time codes of a row as the window shows them (HH:MM'SS"FF, or
// HH:MM'SS;FF for drop-frame), and the operation's sign.
struct TapeRowTexts {
    std::string first, operation, second, result;
};

// The total of a tape's results. Rows of different rates or modes are not
// added, nor are rates that no time code can be written at for the command
// line to read back (0 or below); a sum beyond 32 bits is not wrapped.
struct TapeTotal {
    enum Kind { Empty, Sum, MixedRates, UnwritableRate, Overflow };
    Kind kind = Empty;
    std::int32_t rate = 0; // of the rows; for UnwritableRate, the first such rate
    bool dropFrame = false;
    std::int32_t frames = 0;
    std::string timeCode; // as the window shows it; empty unless Sum
    // The result's time code in fields, negative fields for a negative
    // duration, for saying it in words.
    TTimeCode fields;
};

class CalcTape {
public:
    void add(const CalculationRecord& calculation) { rows_.push_back(calculation); }
    void clear() noexcept { rows_.clear(); }
    std::span<const CalculationRecord> rows() const noexcept { return rows_; }

    TapeTotal total() const;

    // The rows at `selected` (indexes, in the order given), one a line ending
    // in "\n": first time code, operation, second time code, result, the
    // three frame counts, the rate, and "DF" or "NDF", separated by tabs.
    std::string rowsText(std::span<const std::size_t> selected) const;

    // The file the results are saved as: a comment line naming the rate and
    // drop-frame as the command line's options, then each result a line in
    // the editing form (HH:MM:SS:FF, HH:MM:SS;FF), so that
    // `tempirel --sum --fps RATE [--drop-frame]` reads it back to the total.
    // Only a tape whose total is a Sum is saved: nothing otherwise.
    std::optional<std::string> savedText() const;

private:
    std::vector<CalculationRecord> rows_;
};

// The texts a row is shown with.
TapeRowTexts tapeRowTexts(const CalculationRecord& row);

// A row's three time codes in fields, for saying them in words: as read and
// calculated, or for a drop-frame row the labels of its counts, a negative
// count's label with every field negated.
struct TapeRowFields {
    TTimeCode first, second, result;
};
TapeRowFields tapeRowFields(const CalculationRecord& row);

} // namespace tempirel::core
