// The calculation with drop-frame labels: counts and results as the core's
// drop-frame conversions give them, and the refusals before anything is
// written.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "CalcCommand.h"
#include "DropFrame.h"
#include "DropFrameRefusal.h"
#include "FakeCalcWindow.h"
#include "IntegerArithmetic.h"
#include "IntegerText.h"
#include "TimeCodeReader.h"

using namespace tempirel::core;

namespace {

// The window with its Drop-frame box checked.
class DropFrameWindow : public FakeCalcWindow {
public:
    // Calls no note(), so the window's log holds the same steps as without drop-frame.
    bool dropFrame() override { return true; }
};

// A field's text as the core's reader reads it.
TTimeCode labelOf(std::string_view text)
{
    // The && keeps an unreadable text from being dereferenced. The failure is noted without ending
    // the test, and the label is returned all the same.
    TTimeCode label;
    const auto read = readTimeCodeText(text);
    EXPECT_TRUE(read && piecesValue(*read, label)) << text;
    return label;
}

// One calculation, with the first operand's count stated as a number. Were it computed like the
// second one's, an error made alike in reading and writing labels could cancel out unseen.
struct Counted {
    const char* rate;
    const char* first;
    std::int32_t op;
    const char* second;
    std::int32_t firstFrames; // known independently of the conversions
    const char* result;
};

TEST(calcExecuteDropFrame, CountsAndWritesDropFrameLabels)
{
    // The rows cross the points where labels are skipped. At 30, 1799 + 1 = 1800 goes from
    // 00:00'59;29 to 00:01'00;02, but 17981 + 1 = 17982 goes to 00:10'00;00, as a tenth minute
    // skips nothing. At 60 four labels are skipped instead of two, so an hour counts 216000 - 4 x
    // 54 = 215784.
    const Counted rows[] = {
        {"30", "01:00'00;00", OpAdd, "00:00'00;00", 107892, "01:00'00;00"},
        {"30", "00:00'59;29", OpAdd, "00:00'00;01", 1799, "00:01'00;02"},
        {"30", "00:01'00;02", OpSubtract, "00:00'00;01", 1800, "00:00'59;29"},
        {"30", "00:09'59;29", OpAdd, "00:00'00;01", 17981, "00:10'00;00"},
        {"30", "00:10'00;01", OpSubtract, "00:00'00;01", 17983, "00:10'00;00"},
        {"30", "00:10'59;29", OpAdd, "00:00'00;01", 19781, "00:11'00;02"},
        {"60", "01:00'00;00", OpAdd, "00:00'00;00", 215784, "01:00'00;00"},
        {"60", "00:00'59;59", OpAdd, "00:00'00;01", 3599, "00:01'00;04"},
        {"60", "00:09'59;59", OpAdd, "00:00'00;01", 35963, "00:10'00;00"},
        {"60", "00:02'00;04", OpSubtract, "00:00'00;01", 7196, "00:01'59;59"},
        // A negative result: "-" and the label of its magnitude.
        {"30", "00:00'00;00", OpSubtract, "01:00'00;00", 0, "-01:00'00;00"},
        {"30", "00:01'00;02", OpSubtract, "00:01'00;03", 1800, "-00:00'00;01"},
        // Past 24 hours, no wrapping.
        {"30", "20:00'00;00", OpAdd, "20:00'00;00", 2157840, "40:00'00;00"},
        {"60", "99:59'59;59", OpAdd, "99:59'59;59", 21578399, "199:59'59;58"},
        {"30", "00:00'00;10", OpMultiply, "00:00'00;03", 10, "00:00'01;00"},
        {"30", "01:00'00;00", OpDivide, "00:00'00;02", 107892, "00:30'00;00"},
    };
    for (const Counted& row : rows) {
        SCOPED_TRACE(std::string(row.first) + " " + std::to_string(row.op) + " " + row.second + " at " + row.rate);
        DropFrameWindow window;
        window.setInputs(row.rate, row.first, row.op, row.second);
        const CalculationRecord done = calcExecute(window, window, window);
        const std::int32_t rate = TextToInteger(row.rate);
        const std::int32_t secondFrames = DropFrameToFrames(labelOf(row.second), rate);
        // Starts from the stated count, not from the window's, so a wrong first count cannot carry
        // over into the expected result.
        const std::int32_t result = combineFrames(row.op, row.firstFrames, secondFrames);
        EXPECT_EQ(DropFrameToFrames(labelOf(row.first), rate), row.firstFrames);
        EXPECT_EQ(window.totalFr1.view(), DecimalText(row.firstFrames).view());
        EXPECT_EQ(window.totalFr2.view(), DecimalText(secondFrames).view());
        EXPECT_EQ(window.resultado.view(), row.result);
        // The literal above fixes the text itself; this ties it to the layout that other callers
        // of dropFrameText can ask for.
        EXPECT_EQ(window.resultado.view(), dropFrameText(result, rate, WindowDropFrameLayout));
        EXPECT_EQ(window.totalFr3.view(), DecimalText(result).view());
        // The result's fields: its label, negated for a negative result, as
        // the announcement reads a negative duration.
        const TTimeCode label = FramesToDropFrame(magnitude(result), rate);
        const int sign = result < 0 ? -1 : 1;
        EXPECT_EQ(window.resultFields.Hours, sign * label.Hours);
        EXPECT_EQ(window.resultFields.Minutes, sign * label.Minutes);
        EXPECT_EQ(window.resultFields.Seconds, sign * label.Seconds);
        EXPECT_EQ(window.resultFields.Frames, sign * label.Frames);
        EXPECT_TRUE(done.dropFrame);
        EXPECT_EQ(done.resultFrames, result);
    }
}

// Inputs that must be refused, with the whole message. The operation is left out because the test
// adds in each case.
struct Refused {
    const char* rate;
    const char* first;
    const char* second;
    const char* message;
};

TEST(calcExecuteDropFrame, RefusesBeforeWritingAnything)
{
    // The first three rows have valid labels, so only the rate can be at fault; rate 0 gets this
    // refusal too, not the EDivByZero of a window without drop-frame. The skipped frames named are
    // 00 to 01 at 30 and 00 to 03 at 60. In the last row -1 comes back as 0-1: the message writes
    // the value that was read, padded, and does not repeat the typed text.
    const Refused rows[] = {
        {"25", "00:00'00;00", "00:00'00;00", "Drop-frame só existe a 30 (29,97) ou 60 (59,94) frames/s, não a 25"},
        {"120", "00:00'00;00", "00:00'00;00", "Drop-frame só existe a 30 (29,97) ou 60 (59,94) frames/s, não a 120"},
        {"0", "00:00'00;00", "00:00'00;00", "Drop-frame só existe a 30 (29,97) ou 60 (59,94) frames/s, não a 0"},
        {"30", "00:01'00;00", "00:00'00;00",
         "O primeiro time code, 00:01'00;00, não é um rótulo drop-frame: o drop-frame pula os frames 00 a 01 no "
         "início de cada minuto que não é múltiplo de dez"},
        {"30", "00:00'00;00", "00:01'00;01",
         "O segundo time code, 00:01'00;01, não é um rótulo drop-frame: o drop-frame pula os frames 00 a 01 no "
         "início de cada minuto que não é múltiplo de dez"},
        {"60", "00:02'00;03", "00:00'00;00",
         "O primeiro time code, 00:02'00;03, não é um rótulo drop-frame: o drop-frame pula os frames 00 a 03 no "
         "início de cada minuto que não é múltiplo de dez"},
        {"30", "00:60'00;00", "00:00'00;00",
         "O primeiro time code, 00:60'00;00, não é um rótulo drop-frame: os minutos passam de 59"},
        {"30", "00:00'60;00", "00:00'00;00",
         "O primeiro time code, 00:00'60;00, não é um rótulo drop-frame: os segundos passam de 59"},
        {"30", "00:00'00;00", "00:00'00;30",
         "O segundo time code, 00:00'00;30, não é um rótulo drop-frame: os frames passam de 29"},
        {"30", "00:00'00;-1", "00:00'00;00",
         "O primeiro time code, 00:00'00;0-1, não é um rótulo drop-frame: um campo é negativo"},
    };
    for (const Refused& row : rows) {
        SCOPED_TRACE(std::string(row.first) + " and " + row.second + " at " + row.rate);
        DropFrameWindow window;
        window.setInputs(row.rate, row.first, OpAdd, row.second);
        try {
            calcExecute(window, window, window);
            // Reached only when nothing was thrown. It does not end the test, so the steps below
            // are still checked for that row.
            ADD_FAILURE() << "not refused";
        } catch (const DropFrameError& e) {
            EXPECT_EQ(e.message(), row.message);
        }
        // Neither frame count may be written, unlike in a division by zero, which leaves both
        // counts of the failed run in the window. Both labels must thus be accepted before the
        // first output. Whether the second text is read after the first is refused is left open.
        for (const FakeCalcWindow::Step step : window.steps())
            EXPECT_TRUE(step == FakeCalcWindow::Step::ReadRate || step == FakeCalcWindow::Step::ReadFirst ||
                        step == FakeCalcWindow::Step::ReadSecond);
    }
}

TEST(calcExecuteDropFrame, RefusalIsTheRuntimesConversionError)
{
    // What the error report of every handler catches and shows.
    DropFrameWindow window;
    window.setInputs("25", "00:00'00;00", OpAdd, "00:00'00;00");
    // EXPECT_THROW also accepts a type derived from the one named, so this holds for
    // DropFrameError as long as it stays an EConvertError.
    EXPECT_THROW(calcExecute(window, window, window), tempirel::base::EConvertError);
}

// The mode comes from the window, not from the separator typed. Unchecked, an hour at 30 counts
// 3600 x 30 = 108000, which is 108 more than with drop-frame, and the result is written with the
// usual quote mark in place of the semicolon.
TEST(calcExecuteDropFrame, UncheckedCountsAsBefore)
{
    // The same text, ';' and all, with the box unchecked: the nominal count.
    FakeCalcWindow window;
    window.setInputs("30", "01:00'00;00", OpAdd, "00:00'00;00");
    const CalculationRecord done = calcExecute(window, window, window);
    EXPECT_EQ(window.totalFr1.view(), "108000");
    EXPECT_EQ(window.resultado.view(), "01:00'00\"00");
    EXPECT_FALSE(done.dropFrame);
}

} // namespace
