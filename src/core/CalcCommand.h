#pragma once

#include <cstdint>
#include <string_view>

#include "FrameUnt.h"
#include "MessageDialog.h"

namespace tempirel::core {

// The operation chosen for the calculation; any other value (-1 when none is
// chosen) leaves the result at 0.
enum CalcOperation : std::int32_t { OpAdd = 0, OpSubtract = 1, OpMultiply = 2, OpDivide = 3 };

// Where the calculate command reads its four inputs. Each is read once per
// run, in the order declared here, except Operation, which is read after the
// two frame counts have been written. A text is handed out as a view, read
// to the end before the next input is asked for; it must stay valid until
// the same function is called again.
class CalcSource {
public:
    virtual std::string_view frameRateText() = 0; // "30" at start
    // Whether the time codes are drop-frame labels; read straight after the
    // frame rate. A source without the choice counts as today.
    virtual bool dropFrame() { return false; }
    virtual std::string_view firstTimeCodeText() = 0; // 11 characters from the window
    virtual std::string_view secondTimeCodeText() = 0;
    virtual std::int32_t operation() = 0; // a CalcOperation, or anything else

protected:
    ~CalcSource() = default;
};

// Where the calculate command writes its four outputs, in the order declared.
// The result comes as its value too, its time code's fields and its frame
// count beside their texts, for whoever says it in words rather than
// showing its text.
class CalcSink {
public:
    virtual void setFirstFrames(std::string_view text) = 0;
    virtual void setSecondFrames(std::string_view text) = 0;
    virtual void setResultTimeCode(const TTimeCode& timeCode, std::string_view text) = 0;
    virtual void setResultFrames(std::int32_t frames, std::string_view text) = 0;

protected:
    ~CalcSink() = default;
};

// The window's combination of two frame counts: the exact sum, difference
// or product, raising EIntOverflow when it leaves 32 bits; the quotient
// truncated toward zero (EDivByZero for 0, EIntOverflow for -2147483648 / -1);
// 0 for any other operation.
std::int32_t combineFrames(std::int32_t operation, std::int32_t first, std::int32_t second);

// What a run that succeeded calculated, its inputs as read and its result,
// for whoever keeps a record of the calculations.
struct CalculationRecord {
    std::int32_t rate = 0;
    TTimeCode first, second, result;
    std::int32_t operation = -1; // as the source gave it
    std::int32_t firstFrames = 0, secondFrames = 0, resultFrames = 0;
    bool dropFrame = false;
};

// One run of the calculation: the frame rate (strict conversion), the two
// time codes (each piece that is not a number reported through `dialog` and
// read as 0), their frame counts written, the counts combined, the result
// written as a time code and as a count. A failure raises at the step where
// it happens; what was written before it stays:
//  - EConvertError: the frame rate text is not an integer (nothing written);
//  - EDivByZero: "/" by a count of 0, or a frame rate that is 0 or whose
//    products with 60 or 3600 wrap to 0 (the two counts written);
//  - EIntOverflow: "+", "-" or "x" whose exact result leaves the 32-bit
//    range, -2147483648 "/" -1, or the result -2147483648 at frame rate -1
//    (the two counts written).
// With drop-frame, the time codes are read and the result written as
// drop-frame labels (WindowDropFrameLayout, a negative result as "-" and
// the label of its magnitude, hours past 24 as they come), and one more
// failure comes before anything is written:
//  - DropFrameError: a rate other than 30 or 60, or a time code that is no
//    drop-frame label (a skipped label, a field out of range).
// Returns what it calculated.
CalculationRecord calcExecute(CalcSource& source, CalcSink& sink, base::MessageDialog& dialog);

} // namespace tempirel::core
