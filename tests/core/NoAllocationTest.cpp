// The calculation allocates nothing on its usual path: every text it reads
// is a view and every text it writes is built in a buffer of its own. This
// executable counts the global operator new to keep it so.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>

#include "CalcCommand.h"
#include "FakeCalcWindow.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

using namespace tempirel::core;

namespace {

TEST(calcExecute, AllocatesNothingOnTheUsualPath)
{
    struct Row {
        std::string_view rate, first;
        std::int32_t op;
        std::string_view second;
    };
    // Short and long results, negative ones, and the written-out forms of the
    // frame rate.
    const Row rows[] = {
        {"30", "00:01'00\"00", OpAdd, "00:00'30\"00"},       {"30", "99:59'59\"29", OpAdd, "99:59'59\"29"},
        {"24", "00:00'01\"15", OpSubtract, "00:00'03\"00"},  {"-1", "00:00'00\"05", OpSubtract, "00:00'01\"00"},
        {"$1E", "00:00'02\"00", OpMultiply, "00:00'00\"03"}, {" 60", "00:01'00\"00", OpDivide, "00:00'00\"07"},
        {"2147483647", "00:00'00\"01", -1, "00:00'00\"01"},
    };
    for (const Row& row : rows) {
        FakeCalcWindow window;
        window.setInputs(row.rate, row.first, row.op, row.second);
        const long before = allocations;
        calcExecute(window, window, window);
        EXPECT_EQ(allocations - before, 0) << row.first << " " << row.second << " at " << row.rate;
        EXPECT_TRUE(window.messages.empty());
    }
}

} // namespace
