#pragma once

// The file the tape is kept in, one row a line as each calculation
// succeeds, so that the tape outlives the window: its text, written and
// read. Plain UTF-8 a person can read:
//
//   tempirel-tape 1
//   01:00:00:00	+	00:00:30:00	01:00:30:00	108000	900	108900	30	NDF
//
// The first line names the format and its version. Each row then holds, by
// tabs, the three time codes' fields as the calculation read and wrote
// them (each a signed decimal, two digits at least, by ':'), the operation,
// the three frame counts, the rate, DF or NDF, and where the row came from
// (empty for a row calculated in the window).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "CalcCommand.h"

namespace tempirel::core {

inline constexpr std::string_view TapeFileFormat = "tempirel-tape";
inline constexpr int TapeFileVersion = 1;

// The first line, "\n" included.
std::string tapeFileHeader();

// A row's line, "\n" included.
std::string tapeFileLine(const CalculationRecord& row);

// What a kept file holds. A file that cannot be read as a whole is never
// read in part: its rows stay where they are, for a person or a later
// version to read.
struct TapeFileContents {
    enum Status {
        Read,          // every whole line read; a cut last line aside
        NotATape,      // the first line names no tape
        FutureVersion, // a tape of a later version than this one reads
        BadRow,        // a whole line that is not a row
    };
    Status status = Read;
    std::vector<CalculationRecord> rows;
    // For BadRow, the line's number, from 1 at the first line.
    std::size_t badLine = 0;
    // The bytes up to the end of the last whole line; what follows is a line
    // the writer did not finish (a power cut), which holds no row.
    std::size_t wholeLength = 0;
    std::string_view cutLine;
};

// Reads a kept file's bytes: an empty file is an empty tape; a byte-order
// mark first and "\r\n" line ends are taken as a text editor leaves them;
// blank lines are skipped. A row is read only when it is what a calculation
// gives: its counts those of its time codes at its rate, its result their
// combination.
TapeFileContents readTapeFile(std::string_view bytes);

// Whether a row is one that a calculation of the window could have made, so
// that whatever shows or adds it meets no value it was not made for.
bool isCalculatedRow(const CalculationRecord& row) noexcept;

} // namespace tempirel::core
