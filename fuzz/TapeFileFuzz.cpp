// The kept tape's reader over any bytes: it never reads in part (a file it
// does not read gives no rows), what it reads and what is cut make the file,
// every row it gives is one a calculation makes, and those rows written
// again read back as the same rows. The text of each row and its total are
// worked out too, which must not fail on a row the reader gave.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CalcTape.h"
#include "FuzzCheck.h"
#include "TapeFile.h"

using namespace tempirel::core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TapeFileContents read = readTapeFile(bytes);
    if (read.status != TapeFileContents::Read) {
        FUZZ_CHECK(read.rows.empty());
        return 0;
    }
    FUZZ_CHECK(read.wholeLength <= bytes.size());
    FUZZ_CHECK(read.cutLine.find('\n') == std::string_view::npos);
    if (read.wholeLength > 0)
        FUZZ_CHECK(read.wholeLength + read.cutLine.size() == bytes.size());

    CalcTape tape;
    std::string written = tapeFileHeader();
    for (const CalculationRecord& row : read.rows) {
        FUZZ_CHECK(isCalculatedRow(row));
        tape.add(row);
        written += tapeFileLine(row);
        (void)tapeRowTexts(row);
    }
    for (const TapeTotal& group : tape.totals())
        (void)tape.savedText(group);

    const TapeFileContents again = readTapeFile(written);
    FUZZ_CHECK(again.status == TapeFileContents::Read && again.cutLine.empty());
    FUZZ_CHECK(again.rows.size() == read.rows.size());
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        FUZZ_CHECK(tapeFileLine(again.rows[i]) == tapeFileLine(read.rows[i]));
    return 0;
}
