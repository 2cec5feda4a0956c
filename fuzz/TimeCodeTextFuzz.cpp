// Any text reads as a time code with at most four messages of the exact
// form; any time code writes as a bounded text that reads back while its
// fields fit two digits.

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
        static constexpr std::string_view head = "A seqüência \"";
        static constexpr std::string_view tail = "\" não é um valor inteiro válido. O valor considerado foi zero.";
        FUZZ_CHECK(text.substr(0, head.size()) == head);
        FUZZ_CHECK(text.size() >= head.size() + tail.size() && text.substr(text.size() - tail.size()) == tail);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CheckingDialog dialog;
    TTimeCode read;
    TextToTimeCode(text, read, dialog);
    FUZZ_CHECK(dialog.count <= 4);

    // The same bytes taken as four raw fields.
    TTimeCode raw;
    if (size >= sizeof raw)
        std::memcpy(&raw, data, sizeof raw);
    for (const TTimeCode& tc : {read, raw}) {
        const std::string written = TimeCodeToText(tc);
        FUZZ_CHECK(written.size() >= 11 && written.size() <= 51);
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
