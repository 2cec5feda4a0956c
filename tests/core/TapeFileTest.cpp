// The kept tape's file: what the writer writes reads back as the same rows,
// and whatever else a file holds is read as the table says, never in part.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CalcCommand.h"
#include "DropFrame.h"
#include "FrameUnt.h"
#include "TapeFile.h"

using namespace tempirel::core;

namespace {

// A row as the window's calculation makes it, from the fields typed.
CalculationRecord calculated(std::int32_t rate, TTimeCode first, std::int32_t operation, TTimeCode second,
                             bool dropFrame = false)
{
    CalculationRecord row;
    // The typed fields go in without normalising, so 99:99:99:99 at 25 keeps its out-of-range
    // fields and has to come back from the file the same way.
    row.rate = rate;
    row.first = first;
    row.second = second;
    row.operation = operation;
    row.dropFrame = dropFrame;
    // Drop-frame numbering skips labels, so the mode decides the count: 00:01:00:02 at 30 is frame
    // 1800 in drop-frame, but 60 x 30 + 2 = 1802 otherwise.
    row.firstFrames = dropFrame ? DropFrameToFrames(first, rate) : TimeCodeToFrames(first, rate);
    row.secondFrames = dropFrame ? DropFrameToFrames(second, rate) : TimeCodeToFrames(second, rate);
    // The operation works on the two counts, and the result's fields are split from the combined
    // count afterwards, so these steps depend on their order.
    row.resultFrames = combineFrames(operation, row.firstFrames, row.secondFrames);
    // The result has to use the same numbering as its operands. Without drop-frame, -45 at 30
    // splits into seconds -1 and frames -15. FramesToTimeCode raises at rate 0, so a row needs a
    // rate whose divisors are not zero.
    if (dropFrame)
        row.result = dropFrameFields(row.resultFrames, rate);
    else
        FramesToTimeCode(row.resultFrames, rate, row.result);
    return row;
}

// Fields and counts are both compared because different fields can share a count: 00:00:01:15 and
// 00:00:00:45 are both 45 frames at 30.
bool sameRow(const CalculationRecord& a, const CalculationRecord& b)
{
    return a.rate == b.rate && a.first == b.first && a.second == b.second && a.result == b.result &&
           a.operation == b.operation && a.firstFrames == b.firstFrames && a.secondFrames == b.secondFrames &&
           a.resultFrames == b.resultFrames && a.dropFrame == b.dropFrame;
}

// These texts spell the format out independently of the writer, so a change to the layout shows up
// here. Each one ends in its line feed, which lets the cases below join them freely or cut the
// last byte with size() - 1.
const std::string Header = "tempirel-tape 1\n";
// Tabs separate the cells: first, sign, second, result, their three counts, rate, mode, and a last
// cell that is empty here. At 30, one hour is 108000 frames and 30 seconds are 900, together
// 108900.
const std::string Sum = "01:00:00:00\t+\t00:00:30:00\t01:00:30:00\t108000\t900\t108900\t30\tNDF\t\n";
// 45 - 90 = -45. A negative result carries its sign on each nonzero field here, not once in front.
const std::string Difference = "00:00:01:15\t-\t00:00:03:00\t00:00:-1:-15\t45\t90\t-45\t30\tNDF\t\n";
// One drop-frame hour at 30 skips two labels in 54 of its 60 minutes: 108000 - 108 = 107892.
// Adding 1800 gives 109692, labelled 01:01:00:02.
const std::string DropFrameRow = "01:00:00:00\t+\t00:01:00:02\t01:01:00:02\t107892\t1800\t109692\t30\tDF\t\n";

} // namespace

TEST(TapeFileTest, WrittenRowsReadBack)
{
    // The fourth row makes a negative drop-frame count: 0 minus 00:01:00:04 at 60, which is 3600
    // frames once the four skipped labels are taken off.
    const std::vector<CalculationRecord> rows = {
        calculated(30, {1, 0, 0, 0}, OpAdd, {0, 0, 30, 0}),
        calculated(30, {0, 0, 1, 15}, OpSubtract, {0, 0, 3, 0}),
        calculated(30, {1, 0, 0, 0}, OpAdd, {0, 1, 0, 2}, true),
        calculated(60, {0, 0, 0, 0}, OpSubtract, {0, 1, 0, 4}, true),
        // Fields as typed, beyond their range; no operation chosen; a
        // negative rate and one whose hours wrap.
        calculated(25, {99, 99, 99, 99}, -1, {0, 0, 0, 1}),
        calculated(-7, {0, 0, 5, 3}, OpMultiply, {0, 0, 0, 2}),
        calculated(2147483647, {0, 0, 0, 9}, OpDivide, {0, 0, 0, 3}),
    };
    std::string file = tapeFileHeader();
    for (const CalculationRecord& row : rows)
        file += tapeFileLine(row);
    const TapeFileContents read = readTapeFile(file);
    EXPECT_EQ(read.status, TapeFileContents::Read);
    // This has to stop the test on a mismatch, because the loop below indexes read.rows by the
    // positions of rows.
    ASSERT_EQ(read.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(sameRow(read.rows[i], rows[i])) << i << ": " << tapeFileLine(rows[i]);
    // The whole length covers the header as well as the rows, so a file without a cut line is
    // whole to its last byte.
    EXPECT_EQ(read.wholeLength, file.size());
    EXPECT_TRUE(read.cutLine.empty());
    // As a person reads it.
    EXPECT_EQ(tapeFileHeader() + tapeFileLine(rows[0]) + tapeFileLine(rows[1]) + tapeFileLine(rows[2]),
              Header + Sum + Difference + DropFrameRow);
}

TEST(TapeFileTest, WhatAFileHolds)
{
    struct Case {
        const char* name;
        std::string bytes;
        TapeFileContents::Status status;
        std::size_t rows;
        std::string cutLine;
        std::size_t badLine = 0;
    };
    // A last line without its line feed counts as cut even when its cells are complete, and the
    // rows before it are kept. A bad row instead empties the whole result, including good rows
    // before it. The row out of tune has 108901 where 108000 + 900 = 108900.
    const Case cases[] = {
        {"empty file", "", TapeFileContents::Read, 0, ""},
        {"header alone", Header, TapeFileContents::Read, 0, ""},
        {"whole rows", Header + Sum + Difference, TapeFileContents::Read, 2, ""},
        {"cut inside the last line", Header + Sum + Difference.substr(0, 20), TapeFileContents::Read, 1,
         Difference.substr(0, 20)},
        {"cut before the last line's end", Header + Sum + Sum.substr(0, Sum.size() - 1), TapeFileContents::Read, 1,
         Sum.substr(0, Sum.size() - 1)},
        {"cut inside the header", "tempirel-ta", TapeFileContents::Read, 0, "tempirel-ta"},
        {"byte-order mark", "\xef\xbb\xbf" + Header + Sum, TapeFileContents::Read, 1, ""},
        {"CRLF line ends", "tempirel-tape 1\r\n" + Sum.substr(0, Sum.size() - 1) + "\r\n", TapeFileContents::Read, 1,
         ""},
        {"blank lines", Header + "\n  \n" + Sum + "\r\n", TapeFileContents::Read, 1, ""},
        {"the header again, from a second window", Header + Sum + Header + Sum, TapeFileContents::Read, 2, ""},
        {"a source named", Header + Sum.substr(0, Sum.size() - 1) + "lista.txt:3\n", TapeFileContents::Read, 1, ""},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01\n\x00\x00",
         TapeFileContents::NotATape, 0, ""},
        {"garbage with no line end", "PK\x03\x04", TapeFileContents::NotATape, 0, ""},
        {"another format", "# tempirel --sum --fps 30\n00:00:01:00\n", TapeFileContents::NotATape, 0, ""},
        {"no version", "tempirel-tape\n", TapeFileContents::NotATape, 0, ""},
        {"version 0", "tempirel-tape 0\n", TapeFileContents::NotATape, 0, ""},
        {"a later version", "tempirel-tape 2\n" + Sum, TapeFileContents::FutureVersion, 0, ""},
        {"a far later version", "tempirel-tape 99999999999\n", TapeFileContents::NotATape, 0, ""},
        {"a row out of tune",
         Header + Sum + "01:00:00:00\t+\t00:00:30:00\t01:00:30:00\t108000\t900\t108901\t30\tNDF\t\n",
         TapeFileContents::BadRow, 0, "", 3},
        {"a count that is not its time code's",
         Header + "00:00:00:01\t+\t00:00:00:00\t00:00:00:02\t2\t0\t2\t30\tNDF\t\n", TapeFileContents::BadRow, 0, "", 2},
        {"a skipped drop-frame label", Header + "00:01:00:00\t+\t00:00:00:00\t00:01:00:02\t1800\t0\t1800\t30\tDF\t\n",
         TapeFileContents::BadRow, 0, "", 2},
        {"drop-frame at 25", Header + "00:00:01:00\t+\t00:00:00:00\t00:00:01:00\t25\t0\t25\t25\tDF\t\n",
         TapeFileContents::BadRow, 0, "", 2},
        {"a cell missing", Header + "01:00:00:00\t+\t00:00:30:00\t01:00:30:00\t108000\t900\t108900\t30\tNDF\n",
         TapeFileContents::BadRow, 0, "", 2},
        {"a cell too many", Header + Sum.substr(0, Sum.size() - 1) + "\tmore\n", TapeFileContents::BadRow, 0, "", 2},
        {"a sign the writer never writes",
         Header + "01:00:00:00\t*\t00:00:30:00\t01:00:30:00\t108000\t900\t0\t30\tNDF\t\n", TapeFileContents::BadRow, 0,
         "", 2},
        {"hexadecimal", Header + "01:00:00:00\t+\t00:00:30:00\t01:00:30:00\t108000\t900\t108900\t$1E\tNDF\t\n",
         TapeFileContents::BadRow, 0, "", 2},
        {"a bad row, then a cut line", Header + "x\n" + Sum.substr(0, 5), TapeFileContents::BadRow, 0, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TapeFileContents read = readTapeFile(c.bytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.rows.size(), c.rows);
        EXPECT_EQ(read.badLine, c.badLine);
        // Only a file that was read has its whole and cut parts checked; for the other statuses
        // the table fixes just the status, the number of rows and the bad line.
        if (c.status == TapeFileContents::Read) {
            // For the case cut inside the last line, the header's 16 bytes and the row's 64 make a
            // whole length of 80, and the 20 cut bytes bring it to the file's 100. The 3 stands
            // for a byte-order mark that no whole line has taken in.
            EXPECT_EQ(std::string(read.cutLine), c.cutLine);
            // What is whole and what is cut make the file.
            EXPECT_EQ(read.wholeLength + read.cutLine.size() +
                          (c.bytes.starts_with("\xef\xbb\xbf") && read.wholeLength == 0 ? 3 : 0),
                      c.bytes.size());
        }
    }
}
