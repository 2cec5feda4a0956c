#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "CalcCommand.h"
#include "FakeCalcWindow.h"
#include "FrameUnt.h"
#include "IntegerText.h"
#include "Errors.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

using Step = FakeCalcWindow::Step;

// Runs the command and gives the window's calls as one log, each output and
// message with its text, then how the run ended.
std::vector<std::string> runLogged(FakeCalcWindow& window)
{
    std::string end = "done";
    try {
        calcExecute(window, window, window);
    } catch (const EConvertError& e) {
        end = "EConvertError " + e.message();
    } catch (const EDivByZero& e) {
        end = "EDivByZero " + e.message();
    } catch (const EIntOverflow& e) {
        end = "EIntOverflow " + e.message();
    }
    std::vector<std::string> events;
    std::size_t message = 0;
    const auto output = [&](const char* name, const FakeCalcWindow::Text& text) {
        events.push_back(name + std::string(" ") + std::string(text.view()));
    };
    for (const Step step : window.steps()) {
        switch (step) {
        case Step::ReadRate: events.push_back("read rate"); break;
        case Step::ReadFirst: events.push_back("read first"); break;
        case Step::ReadSecond: events.push_back("read second"); break;
        case Step::ReadOperation: events.push_back("read operation"); break;
        case Step::FirstFrames: output("TotalFr1", window.totalFr1); break;
        case Step::SecondFrames: output("TotalFr2", window.totalFr2); break;
        case Step::ResultTimeCode: output("EditResultado", window.resultado); break;
        case Step::ResultFrames: output("TotalFr3", window.totalFr3); break;
        case Step::Message: events.push_back("message " + window.messages.at(message++)); break;
        }
    }
    events.push_back(end);
    return events;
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
    FakeCalcWindow window;
    window.setInputs(c.rate, c.first, c.operation, c.second);
    EXPECT_EQ(runLogged(window), expectedEvents(c));
    // The count comes as a number too, the one its text shows.
    if (c.totalFr3) {
        EXPECT_EQ(std::to_string(window.resultFrames), *c.totalFr3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, CalcExecuteRuns,
    testing::Values(
        Case{"30", "00:01'00\"00", OpAdd, "00:00'30\"00", {}, {}, "1800", "900", "00:01'30\"00", "2700"},
        Case{"30", "01:02'03\"04", OpAdd, "00:00'59\"29", {}, {}, "111694", "1799", "01:03'03\"03", "113493"},
        Case{"30", "99:59'59\"29", OpAdd, "99:59'59\"29", {}, {}, "10799999", "10799999", "199:59'59\"28", "21599998"},
        // A negative result is a negative duration, sign then magnitude.
        Case{"30", "00:00'01\"15", OpSubtract, "00:00'03\"00", {}, {}, "45", "90", "-00:00'01\"15", "-45"},
        Case{"30", "00:00'00\"00", OpSubtract, "01:00'00\"01", {}, {}, "0", "108001", "-01:00'00\"01", "-108001"},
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
        Case{"ab",
             "00:01'00\"00",
             OpAdd,
             "00:00'30\"00",
             {},
             {},
             {},
             {},
             {},
             {},
             "EConvertError 'ab' is not a valid integer value"},
        Case{"",
             "00:01'00\"00",
             OpAdd,
             "00:00'30\"00",
             {},
             {},
             {},
             {},
             {},
             {},
             "EConvertError '' is not a valid integer value"},
        Case{"30 ",
             "00:01'00\"00",
             OpAdd,
             "00:00'30\"00",
             {},
             {},
             {},
             {},
             {},
             {},
             "EConvertError '30 ' is not a valid integer value"},
        Case{"$F", "00:00'01\"00", OpAdd, "00:00'00\"00", {}, {}, "15", "0", "00:00'01\"00", "15"},
        Case{"30", "00:5 '00\"00", OpAdd, "00:00'30\"00", {"5 "}, {}, "0", "900", "00:00'30\"00", "900"},
        // Blank pieces of both fields, each reported in reading order.
        Case{"30",
             "12:3 '  \"  ",
             OpAdd,
             "  :  '  \"01",
             {"3 ", "  ", "  "},
             {"  ", "  ", "  "},
             "1296000",
             "1",
             "12:00'00\"01",
             "1296001"},
        // Frame rates that are 0 in other forms, or whose hour wraps to 0.
        Case{"00", "00:00'00\"05", OpAdd, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        Case{"-0", "00:00'00\"05", OpAdd, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        Case{" 0", "00:00'00\"05", OpAdd, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        Case{"268435456", "00:00'00\"05", OpAdd, "00:00'00\"00", {}, {}, "5", "0", {}, {}, DivByZero},
        // Sums, differences and quotients that leave the 32-bit range.
        Case{"2147483647", "00:00'01\"00", OpAdd, "00:00'01\"00", {}, {}, "2147483647", "2147483647", {}, {}, Overflow},
        Case{"-2147483648", "00:00'01\"00", OpSubtract, "00:00'00\"01", {}, {}, "-2147483648", "1", {}, {}, Overflow},
        Case{"-2147483648", "00:00'01\"00", OpDivide, "00:00'00\"-1", {}, {}, "-2147483648", "-1", {}, {}, Overflow},
        // The edge of the range is no overflow (the wrapped divisors of such a
        // frame rate give an odd time code, but an exact count).
        Case{"2147483647",
             "00:00'01\"00",
             OpSubtract,
             "00:00'00\"00",
             {},
             {},
             "2147483647",
             "0",
             "-59652-3:-1-4'01\"00",
             "2147483647"}));

// The fields handed over with the result's text are those the text shows:
// of one sign, of both (an odd frame rate), a negative duration.
TEST(calcExecute, ResultFieldsComeWithTheirText)
{
    struct Row {
        std::string_view rate, first;
        std::int32_t operation;
        std::string_view second;
        TTimeCode fields;
        std::string_view text;
    };
    const Row rows[] = {
        {"30", "99:59'59\"29", OpAdd, "99:59'59\"29", {199, 59, 59, 28}, "199:59'59\"28"},
        {"30", "00:00'01\"15", OpSubtract, "00:00'03\"00", {0, 0, -1, -15}, "-00:00'01\"15"},
        {"-30", "00:00'00\"40", OpAdd, "00:00'00\"00", {0, 0, -1, 10}, "00:00'0-1\"10"},
    };
    for (const Row& row : rows) {
        FakeCalcWindow window;
        window.setInputs(row.rate, row.first, row.operation, row.second);
        const CalculationRecord done = calcExecute(window, window, window);
        EXPECT_EQ(window.resultado.view(), row.text);
        EXPECT_EQ(window.resultFields, row.fields) << row.text;
        // The record of the run holds what was written.
        EXPECT_EQ(done.result, row.fields) << row.text;
        EXPECT_EQ(done.resultFrames, window.resultFrames) << row.text;
        EXPECT_EQ(DecimalText(done.firstFrames).view(), window.totalFr1.view()) << row.text;
        EXPECT_EQ(DecimalText(done.secondFrames).view(), window.totalFr2.view()) << row.text;
        EXPECT_EQ(done.operation, row.operation);
        EXPECT_EQ(DecimalText(done.rate).view(), row.rate);
    }
}

// Outputs are written step by step: a failing run leaves the result of the
// previous run in place, and a repeated run gives the same outputs again.
TEST(calcExecute, FailedRunKeepsThePreviousResult)
{
    FakeCalcWindow window;
    window.first = "00:01'00\"00";
    window.op = OpDivide;

    window.second = "00:00'00\"07";
    calcExecute(window, window, window);
    window.second = "00:00'00\"00";
    EXPECT_THROW(calcExecute(window, window, window), EDivByZero);
    EXPECT_EQ(window.totalFr1.view(), "1800");
    EXPECT_EQ(window.totalFr2.view(), "0");
    EXPECT_EQ(window.resultado.view(), "00:00'08\"17");
    EXPECT_EQ(window.totalFr3.view(), "257");
    EXPECT_EQ(window.resultFrames, 257);
}

} // namespace
