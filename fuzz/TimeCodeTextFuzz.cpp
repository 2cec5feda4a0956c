// Any text reads as a time code with at most four messages of the exact
// form, an ASCII text as its four pieces read one by one; any time code
// writes as a bounded text, the same as a plain field-by-field writer's,
// that reads back while its fields fit two digits. The one reader and the
// one writer agree both ways: what the reader takes writes and reads back
// to the same, and a time code written in each layout reads back as its
// sign and magnitudes while those are pieces the reader takes.

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FrameUnt.h"
#include "FuzzCheck.h"
#include "IntegerArithmetic.h"
#include "MessageDialog.h"
#include "TimeCodeForms.h"
#include "TimeCodeReader.h"
#include "TimeCodeWriter.h"

using namespace tempirel::base;
using namespace tempirel::core;

namespace {

class CheckingDialog : public MessageDialog {
public:
    void showMessage(std::string_view text) override
    {
        FUZZ_CHECK(notANumberPiece(text).has_value());
        ++count;
    }
    int count = 0;
};

bool fitsTwoDigits(const TTimeCode& tc)
{
    for (const std::int32_t field : {tc.Hours, tc.Minutes, tc.Seconds, tc.Frames})
        if (field < 0 || field > 99)
            return false;
    return true;
}

// Every layout of every form, each of which the reader reads back.
std::vector<TimeCodeLayout> writtenLayouts()
{
    std::vector<TimeCodeLayout> layouts;
    for (const TimeCodeForm& form : TimeCodeForms)
        layouts.insert(layouts.end(), {form.layout, form.dropFrameLayout});
    return layouts;
}

// The text as written field by field with std::to_string, tens then units,
// to hold the writer against.
std::string referenceText(const TTimeCode& tc)
{
    const std::int64_t fields[] = {tc.Hours, tc.Minutes, tc.Seconds, tc.Frames};
    bool anyNegative = false, anyPositive = false;
    for (const std::int64_t field : fields) {
        anyNegative |= field < 0;
        anyPositive |= field > 0;
    }
    const bool signAndMagnitude = anyNegative && !anyPositive;
    std::string text = signAndMagnitude ? "-" : "";
    const char* separators[] = {"", ":", "'", "\""};
    for (int i = 0; i < 4; ++i) {
        const std::int64_t field = signAndMagnitude ? -fields[i] : fields[i];
        text += separators[i] + std::to_string(field / 10) + std::to_string(field % 10);
    }
    return text;
}

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The reader's pieces, written in the layout they came in, read back the
// same.
void checkReadWritesBack(std::string_view text)
{
    const auto read = readTimeCodeText(text);
    if (!read)
        return;
    for (const std::string_view piece : read->pieces)
        FUZZ_CHECK(!piece.empty() && piece.size() <= text.size());
    TTimeCode value;
    if (!piecesValue(*read, value))
        return;
    const std::string again =
        timeCodeString(value, read->negative, read->semicolonFrames ? DropFrameLayout : WindowLayout);
    const auto reread = readTimeCodeText(again);
    TTimeCode revalue;
    FUZZ_CHECK(reread && piecesValue(*reread, revalue) && revalue == value && reread->negative == read->negative &&
               reread->semicolonFrames == read->semicolonFrames);
}

// A time code written in each layout reads back as its sign and magnitudes
// when it is a negative duration or has no field below zero, and its
// minutes and seconds fit two digits and each magnitude 31 bits.
void checkWrittenReadsBack(const TTimeCode& tc)
{
    const bool negative = isNegativeDuration(tc);
    bool readable = negative || (tc.Hours >= 0 && tc.Minutes >= 0 && tc.Seconds >= 0 && tc.Frames >= 0);
    for (const std::int32_t field : {tc.Hours, tc.Minutes, tc.Seconds, tc.Frames})
        readable = readable && field != INT32_MIN;
    readable = readable && magnitude(tc.Minutes) <= 99 && magnitude(tc.Seconds) <= 99;
    for (const TimeCodeLayout& layout : writtenLayouts()) {
        const std::string text = timeCodeString(tc, negative, layout);
        FUZZ_CHECK(text.size() <= TimeCodeTextCapacity);
        const auto read = readTimeCodeText(text);
        TTimeCode value;
        const bool valued = read && piecesValue(*read, value);
        if (!readable)
            continue;
        FUZZ_CHECK(valued && read->negative == negative);
        FUZZ_CHECK(value == (TTimeCode{static_cast<std::int32_t>(magnitude(tc.Hours)),
                                       static_cast<std::int32_t>(magnitude(tc.Minutes)),
                                       static_cast<std::int32_t>(magnitude(tc.Seconds)),
                                       static_cast<std::int32_t>(magnitude(tc.Frames))}));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CheckingDialog dialog;
    TTimeCode read;
    TextToTimeCode(text, read, dialog);
    FUZZ_CHECK(dialog.count <= 4);

    // An ASCII text reads as its four two-byte pieces would, each on its own.
    if (size >= 11 && isAscii(text.substr(0, 11))) {
        CheckingDialog pieceDialog;
        const TTimeCode pieceByPiece{StrToIntOrZero(text.substr(0, 2), pieceDialog),
                                     StrToIntOrZero(text.substr(3, 2), pieceDialog),
                                     StrToIntOrZero(text.substr(6, 2), pieceDialog),
                                     StrToIntOrZero(text.substr(9, 2), pieceDialog)};
        FUZZ_CHECK(read == pieceByPiece && dialog.count == pieceDialog.count);
    }

    checkReadWritesBack(text);

    // The same bytes taken as four raw fields.
    TTimeCode raw;
    if (size >= sizeof raw)
        std::memcpy(&raw, data, sizeof raw);
    for (const TTimeCode& tc : {read, raw}) {
        const TimeCodeText text = TimeCodeToText(tc);
        const std::string_view written = text.view();
        FUZZ_CHECK(written.size() >= 11 && written.size() <= 51);
        FUZZ_CHECK(written == referenceText(tc));
        checkWrittenReadsBack(tc);
        if (fitsTwoDigits(tc)) {
            FUZZ_CHECK(written.size() == 11);
            CheckingDialog silent;
            TTimeCode again;
            TextToTimeCode(written, again, silent);
            FUZZ_CHECK(again == tc && silent.count == 0);
        }
    }
    return 0;
}
