// The tape's saved file, read back by the real `tempirel --sum` with the
// options its comment line names.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "CalcCommand.h"
#include "CalcTape.h"
#include "CalculationRecord.h"
#include "FrameUnt.h"

using namespace tempirel::core;

namespace {

// A row as the calculation records it.
CalculationRecord row(std::int32_t rate, std::int32_t first, std::int32_t operation, std::int32_t second,
                      bool dropFrame = false)
{
    return calculationOf(rate, first, operation, second, dropFrame);
}

// What the program prints for `text` given on standard input, run with the
// options of the text's first line, or with none, the first line then
// naming them.
std::string sumOf(const std::string& text, bool withItsOptions)
{
    char path[] = "/tmp/tempirel-tape-XXXXXX";
    const int file = mkstemp(path);
    EXPECT_NE(file, -1);
    EXPECT_EQ(write(file, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(file);
    const std::string prefix = "# tempirel ";
    EXPECT_EQ(text.compare(0, prefix.size(), prefix), 0) << text;
    const std::string options =
        withItsOptions ? text.substr(prefix.size(), text.find('\n') - prefix.size()) : std::string("--sum");
    const std::string command = std::string("'") + TEMPIREL_PROGRAM + "' " + options + " --frames < " + path;
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, read);
        EXPECT_EQ(pclose(pipe), 0) << command << ": " << output;
    }
    unlink(path);
    return output;
}

} // namespace

TEST(TapeReadBackTest, SavedResultsSumToTheTapesTotal)
{
    struct Case {
        const char* name;
        std::vector<CalculationRecord> rows;
        std::string printed; // the program's time code
    };
    const Case cases[] = {
        {"non-drop",
         {row(30, 108000, OpAdd, 900), row(30, 45, OpMultiply, 3), row(30, 10, OpSubtract, 25)},
         "01:00'34\"00"},
        {"negative total", {row(25, 25, OpSubtract, 100), row(25, 5, OpDivide, 5)}, "-00:00'02\"24"},
        {"past 99 hours at 1", {row(1, 360000, OpAdd, 5)}, "100:00'05\"00"},
        {"at 99", {row(99, 98, OpAdd, 0), row(99, 99 * 3600, OpAdd, 0)}, "01:00'00\"98"},
        {"drop-frame at 30", {row(30, 107892, OpAdd, 1800, true), row(30, 17982, OpSubtract, 2, true)}, "01:10:59;28"},
        {"drop-frame at 60, negative", {row(60, 0, OpSubtract, 3600, true)}, "-00:01:00;04"},
        {"drop-frame beyond 24 hours", {row(30, 24 * 107892, OpAdd, 107892, true)}, "25:00:00;00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcTape tape;
        for (const CalculationRecord& calculation : c.rows)
            tape.add(calculation);
        ASSERT_EQ(tape.totals().size(), 1u);
        const TapeTotal total = tape.totals().front();
        ASSERT_EQ(total.kind, TapeTotal::Sum);
        const std::optional<std::string> saved = tape.savedText(total);
        ASSERT_TRUE(saved);
        for (const bool withItsOptions : {true, false})
            EXPECT_EQ(sumOf(*saved, withItsOptions), c.printed + "\n" + std::to_string(total.frames) + "\n")
                << (withItsOptions ? "with" : "without") << " its options";
        // The window's total is the program's, in the window's layout.
        if (!total.dropFrame) {
            EXPECT_EQ(total.timeCode, c.printed);
        }
    }
}

TEST(TapeReadBackTest, EachGroupSumsToItsTotal)
{
    CalcTape tape;
    for (const CalculationRecord& calculation :
         {row(30, 38000, OpAdd, 655), row(30, 107892, OpAdd, 1800, true), row(25, 90, OpSubtract, 100),
          row(30, 0, OpSubtract, 17982, true), row(30, 1, OpMultiply, 3)})
        tape.add(calculation);
    const std::vector<TapeTotal> totals = tape.totals();
    ASSERT_EQ(totals.size(), 3u);
    for (const TapeTotal& group : totals) {
        SCOPED_TRACE(group.rate);
        const std::optional<std::string> saved = tape.savedText(group);
        ASSERT_TRUE(saved);
        // Each file read back alone, the first line naming its rate and mode.
        for (const bool withItsOptions : {true, false}) {
            const std::string printed = sumOf(*saved, withItsOptions);
            EXPECT_EQ(printed.substr(printed.find('\n') + 1), std::to_string(group.frames) + "\n");
        }
    }
}
