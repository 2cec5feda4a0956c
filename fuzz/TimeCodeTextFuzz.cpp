// Any text reads as a time code with at most four messages of the exact
// form, an ASCII text as its four pieces read one by one; any time code
// writes as a bounded text, the same as a plain field-by-field writer's,
// that reads back while its fields fit two digits.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FrameUnt.h"
#include "FuzzCheck.h"
#include "MessageDialog.h"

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

    // The same bytes taken as four raw fields.
    TTimeCode raw;
    if (size >= sizeof raw)
        std::memcpy(&raw, data, sizeof raw);
    for (const TTimeCode& tc : {read, raw}) {
        const TimeCodeText text = TimeCodeToText(tc);
        const std::string_view written = text.view();
        FUZZ_CHECK(written.size() >= 11 && written.size() <= 51);
        FUZZ_CHECK(written == referenceText(tc));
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
