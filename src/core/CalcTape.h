#pragma once

// The tape of calculations: every calculation that succeeded, their total,
// and the texts they are copied and saved as.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CalcCommand.h"
#include "FrameUnt.h"

namespace tempirel::core {

// The three time codes of a row as the window shows them (HH:MM'SS"FF, or
// HH:MM'SS;FF for drop-frame), and the operation's sign.
struct TapeRowTexts {
    std::string first, operation, second, result;
};

// The total of the results of one rate and mode. Rates that no time code can
// be written at for the command line to read back (0 or below) are not
// added; a sum beyond 32 bits is not wrapped. The kind says which, and so
// why a group that is not a sum is not saved.
struct TapeTotal {
    enum Kind { Sum, UnwritableRate, Overflow };
    Kind kind = Sum;
    std::int32_t rate = 0; // of the group's rows
    bool dropFrame = false;
    std::size_t rowCount = 0;
    std::int32_t frames = 0;
    std::string timeCode; // as the window shows it; empty unless Sum
    // The result's time code in fields, negative fields for a negative
    // duration, for saying it in words.
    TTimeCode fields;
};

class CalcTape {
public:
    void add(const CalculationRecord& calculation) { rows_.push_back(calculation); }
    // Rows kept from before, put ahead of those added since.
    void addKept(std::span<const CalculationRecord> kept) { rows_.insert(rows_.begin(), kept.begin(), kept.end()); }
    void clear() noexcept { rows_.clear(); }
    std::span<const CalculationRecord> rows() const noexcept { return rows_; }

    // One total for each rate and mode, in the order of each group's first
    // row; none for an empty tape.
    std::vector<TapeTotal> totals() const;

    // The rows at `selected` (indexes, in the order given), one a line ending
    // in "\n": first time code, operation, second time code, result, the
    // three frame counts, the rate, and "DF" or "NDF", separated by tabs.
    std::string rowsText(std::span<const std::size_t> selected) const;

    // The file one group's results are saved as: a comment line naming the
    // rate and drop-frame as the command line's options, then each result of
    // the group a line in the editing form (HH:MM:SS:FF, HH:MM:SS;FF), so that
    // `tempirel --sum --fps RATE [--drop-frame]` reads it back to the group's
    // total. Only a group whose total is a Sum is saved: nothing otherwise,
    // and the total's kind says why.
    std::optional<std::string> savedText(const TapeTotal& group) const;

private:
    std::vector<CalculationRecord> rows_;
};

// The rate and mode that a saved file's first line names, as savedText
// writes it: "# tempirel --sum --fps 30", or "... --drop-frame".
struct SavedTapeHeader {
    std::int32_t rate = 30;
    bool dropFrame = false;
};

// The options the header names, as they are written on the command line:
// "--fps 30", "--fps 30 --drop-frame".
std::string savedTapeOptions(const SavedTapeHeader& header);

// The header that `line` is; nothing for any other line, and for one whose
// rate the command line would refuse (a file edited by hand).
std::optional<SavedTapeHeader> readSavedTapeHeader(std::string_view line);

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
