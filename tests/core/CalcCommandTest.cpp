#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CalcCommand.h"
#include "FrameUnt.h"
#include "RecordingDialog.h"
#include "Errors.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

// Source, sink and message dialog in one, writing every read, write and
// message to a single log so that a test sees their order.
class RecordingWindow : public CalcSource, public CalcSink, public MessageDialog {
public:
    RecordingWindow(std::string rate, std::string first, std::int32_t operation, std::string second)
        : rate_(std::move(rate)), first_(std::move(first)), second_(std::move(second)),
          operation_(operation)
    {
    }

    std::string_view frameRateText() override { return log("read rate"), rate_; }
    std::string_view firstTimeCodeText() override { return log("read first"), first_; }
    std::string_view secondTimeCodeText() override { return log("read second"), second_; }
    std::int32_t operation() override { return log("read operation"), operation_; }

    void setFirstFrames(std::string_view text) override { log("TotalFr1 " + std::string(text)); }
    void setSecondFrames(std::string_view text) override { log("TotalFr2 " + std::string(text)); }
    void setResultTimeCode(std::string_view text) override { log("EditResultado " + std::string(text)); }
    void setResultFrames(std::string_view text) override { log("TotalFr3 " + std::string(text)); }

    void showMessage(std::string_view text) override { log("message " + std::string(text)); }

    std::vector<std::string> events;

private:
    void log(std::string event) { events.push_back(std::move(event)); }

    std::string rate_, first_, second_;
    std::int32_t operation_;
};

// Runs the command and logs how it ended.
std::vector<std::string> runLogged(RecordingWindow& window)
{
    try {
        calcExecute(window, window, window);
        window.events.push_back("done");
    } catch (const EConvertError& e) {
        window.events.push_back("EConvertError " + e.message());
    } catch (const EDivByZero& e) {
        window.events.push_back("EDivByZero " + e.message());
    } catch (const EIntOverflow& e) {
        window.events.push_back("EIntOverflow " + e.message());
    }
    return window.events;
}

const std::string DivByZero = "EDivByZero Division by zero";
const std::string Overflow = "EIntOverflow Integer overflow";

struct Case {
    std::string rate, first;
    std::int32_t operation;
    std::string second;
    // Pieces reported while reading the first and the second time code.
    std::vector<std::string> firstPieces, secondPieces;
    // The frame counts; absent when the frame rate is refused.
    std::optional<std::string> totalFr1, totalFr2;
    // The result time code and count, absent when the run fails first.
    std::optional<std::string> resultado, totalFr3;
    std::string end = "done";
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << "rate '" << c.rate << "', " << c.first << " op " << c.operation << ' ' << c.second;
}

// The whole log a case must give, reads, messages, writes and end in the
// command's fixed order.
std::vector<std::string> expectedEvents(const Case& c)
{
    std::vector<std::string> events{"read rate"};
    if (c.totalFr1) {
        events.push_back("read first");
        for (const auto& piece : c.firstPieces)
            events.push_back("message " + notANumberMessage(piece));
        events.push_back("read second");
        for (const auto& piece : c.secondPieces)
            events.push_back("message " + notANumberMessage(piece));
        events.push_back("TotalFr1 " + *c.totalFr1);
        events.push_back("TotalFr2 " + *c.totalFr2);
        events.push_back("read operation");
    }
    if (c.resultado) {
        events.push_back("EditResultado " + *c.resultado);
        events.push_back("TotalFr3 " + *c.totalFr3);
    }
    events.push_back(c.end);
    return events;
}

class CalcExecuteRuns : public testing::TestWithParam<Case> {};

TEST_P(CalcExecuteRuns, InOrderWithTheRightEnd)
{
    const Case& c = GetParam();
    RecordingWindow window(c.rate, c.first, c.operation, c.second);
    EXPECT_EQ(runLogged(window), expectedEvents(c));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, CalcExecuteRuns,
    testing::Values(
        Case{"30", "00:01'00\"00", OpAdd, "00:00'30\"00", {}, {}, "1800", "900", "00:01'30\"00", "2700"},
        Case{"30", "01:02'03\"04", OpAdd, "00:00'59\"29", {}, {}, "111694", "1799", "01:03'03\"03", "113493"},
        Case{"30", "99:59'59\"29", OpAdd, "99:59'59\"29", {}, {}, "10799999", "10799999", "199:59'59\"28",
             "21599998"},
        // A negative result is a negative duration, sign then magnitude.
        Case{"30", "00:00'01\"15", OpSubtract, "00:00'03\"00", {}, {}, "45", "90", "-00:00'01\"15", "-45"},
        Case{"30", "00:00'00\"00", OpSubtract, "01:00'00\"01", {}, {}, "0", "108001", "-01:00'00\"01",
             "-108001"},
        Case{"30", "00:00'02\"00", OpMultiply, "00:00'00\"03", {}, {}, "60", "3", "00:00'06\"00", "180"},
        // 108000 x 108000 does not fit: an error, not a wrapped result.
        Case{"30", "01:00'00\"00", OpMultiply, "01:00'00\"00", {}, {}, "108000", "108000", {}, {}, Overflow},
        Case{"30", "00:01'00\"00", OpDivide, "00:00'00\"07", {}, {}, "1800", "7", "00:00'08\"17", "257"},
        Case{"-1", "00:00'10\"00", OpDivide, "00:00'00\"03", {}, {}, "-10", "3", "00:00'03\"00", "-3"},
        Case{"30", "00:01'00\"00", OpDivide, "00:00'00\"00", {}, {}, "1800", "0", {}, {}, DivByZero},
        Case{"0", "00:01'00\"05", OpAdd, "00:00'00\"10", {}, {}, "5", "10", {}, {}, DivByZero},
        Case{"0", "00:01'00\"05", OpDivide, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        Case{"-1", "09:06'08\"00", OpMultiply, "18:12'16\"00", {}, {}, "-32768", "-65536", {}, {}, Overflow},
        Case{"30", "00:01'00\"00", -1, "00:00'30\"00", {}, {}, "1800", "900", "00:00'00\"00", "0"},
        Case{"30", "00:01'00\"00", 7, "00:00'30\"00", {}, {}, "1800", "900", "00:00'00\"00", "0"},
        Case{"ab", "00:01'00\"00", OpAdd, "00:00'30\"00", {}, {}, {}, {}, {}, {},
             "EConvertError 'ab' is not a valid integer value"},
        Case{"", "00:01'00\"00", OpAdd, "00:00'30\"00", {}, {}, {}, {}, {}, {},
             "EConvertError '' is not a valid integer value"},
        Case{"30 ", "00:01'00\"00", OpAdd, "00:00'30\"00", {}, {}, {}, {}, {}, {},
             "EConvertError '30 ' is not a valid integer value"},
        Case{"$F", "00:00'01\"00", OpAdd, "00:00'00\"00", {}, {}, "15", "0", "00:00'01\"00", "15"},
        Case{"30", "00:5 '00\"00", OpAdd, "00:00'30\"00", {"5 "}, {}, "0", "900", "00:00'30\"00", "900"},
        // Blank pieces of both fields, each reported in reading order.
        Case{"30", "12:3 '  \"  ", OpAdd, "  :  '  \"01", {"3 ", "  ", "  "}, {"  ", "  ", "  "}, "1296000",
             "1", "12:00'00\"01", "1296001"},
        // Frame rates that are 0 in other forms, or whose hour wraps to 0.
        Case{"00", "00:00'00\"05", OpAdd, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        Case{"-0", "00:00'00\"05", OpAdd, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        Case{" 0", "00:00'00\"05", OpAdd, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        Case{"268435456", "00:00'00\"05", OpAdd, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        // Sums, differences and quotients that leave the 32-bit range.
        Case{"2147483647", "00:00'01\"00", OpAdd, "00:00'01\"00", {}, {}, "2147483647", "2147483647", {}, {},
             Overflow},
        Case{"-2147483648", "00:00'01\"00", OpSubtract, "00:00'00\"01", {}, {}, "-2147483648", "1", {}, {},
             Overflow},
        Case{"-2147483648", "00:00'01\"00", OpDivide, "00:00'00\"-1", {}, {}, "-2147483648", "-1", {}, {},
             Overflow},
        // The edge of the range is no overflow (the wrapped divisors of such a
        // frame rate give an odd time code, but an exact count).
        Case{"2147483647", "00:00'01\"00", OpSubtract, "00:00'00\"00", {}, {}, "2147483647", "0",
             "-59652-3:-1-4'01\"00", "2147483647"}));

// Outputs are written step by step: a failing run leaves the result of the
// previous run in place, and a repeated run gives the same outputs again.
TEST(calcExecute, FailedRunKeepsThePreviousResult)
{
    struct Outputs : CalcSink {
        void setFirstFrames(std::string_view t) override { totalFr1 = t; }
        void setSecondFrames(std::string_view t) override { totalFr2 = t; }
        void setResultTimeCode(std::string_view t) override { resultado = t; }
        void setResultFrames(std::string_view t) override { totalFr3 = t; }
        std::string totalFr1 = "0", totalFr2 = "0", resultado = "00:00'00\"00", totalFr3 = "0";
    } outputs;
    struct Inputs : CalcSource {
        std::string_view frameRateText() override { return "30"; }
        std::string_view firstTimeCodeText() override { return "00:01'00\"00"; }
        std::string_view secondTimeCodeText() override { return second; }
        std::int32_t operation() override { return OpDivide; }
        std::string second;
    } inputs;
    RecordingDialog dialog;

    inputs.second = "00:00'00\"07";
    calcExecute(inputs, outputs, dialog);
    inputs.second = "00:00'00\"00";
    EXPECT_THROW(calcExecute(inputs, outputs, dialog), EDivByZero);
    EXPECT_EQ(outputs.totalFr1, "1800");
    EXPECT_EQ(outputs.totalFr2, "0");
    EXPECT_EQ(outputs.resultado, "00:00'08\"17");
    EXPECT_EQ(outputs.totalFr3, "257");
}

} // namespace
