// Any sequence of keys, clicks, pastes and focus changes leaves the masked
// edit with eleven characters, the separators in place, a digit or '_' in
// every other position, and a caret and selection inside the text.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "MaskEditModel.h"

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    // The next `length` bytes (fewer at the end) as a text.
    std::string_view Take(std::size_t length)
    {
        length = std::min(length, size_ - at_);
        const std::string_view taken(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return taken;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void CheckShape(const std::string& text)
{
    FUZZ_CHECK(text.size() == MaskEditModel::Length);
    for (int i = 0; i < MaskEditModel::Length; ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        if (MaskEditModel::IsDigitPosition(i))
            FUZZ_CHECK((c >= '0' && c <= '9') || c == MaskEditModel::Blank);
        else
            FUZZ_CHECK(c == MaskEditModel::SeparatorAt(i) && c != '\0');
    }
}

void CheckInvariant(const MaskEditModel& model)
{
    CheckShape(model.Text());
    CheckShape(model.RestoreText());

    const int caret = model.Caret();
    FUZZ_CHECK(caret == MaskEditModel::End || MaskEditModel::IsDigitPosition(caret));
    const int start = model.SelStart();
    const int length = model.SelLength();
    FUZZ_CHECK(start >= 0 && length >= 0 && start + length <= MaskEditModel::Length);
    FUZZ_CHECK(model.SelectedText() == model.Text().substr(static_cast<std::size_t>(start),
                                                           static_cast<std::size_t>(length)));

    std::string read = model.Text();
    std::replace(read.begin(), read.end(), MaskEditModel::Blank, ' ');
    FUZZ_CHECK(model.ReadText() == read);

    const int empty = model.FirstEmptyPosition();
    FUZZ_CHECK(empty == -1 ? model.Text().find(MaskEditModel::Blank) == std::string::npos
                           : model.Text()[static_cast<std::size_t>(empty)] == MaskEditModel::Blank &&
                                 model.Text().find(MaskEditModel::Blank) == static_cast<std::size_t>(empty));
    FUZZ_CHECK(model.CheckFails() == (model.IsChanged() && empty >= 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    MaskEditModel model;
    while (!bytes.Empty()) {
        const std::string before = model.Text();
        const int beeps = model.Beeps();
        const std::uint8_t op = bytes.Next() % 16;
        switch (op) {
        case 0: model.TypeChar(bytes.Next()); break;
        case 1: {
            char32_t c = bytes.Next();
            c = c << 8 | bytes.Next();
            c = c << 8 | bytes.Next();
            model.TypeChar(c);
            break;
        }
        case 2: model.Type(bytes.Take(bytes.Next() % 16)); break;
        case 3: model.Delete(); break;
        case 4: model.Backspace(); break;
        case 5: {
            const bool changed = model.IsChanged();
            FUZZ_CHECK(model.Escape() == changed);
            if (changed)
                FUZZ_CHECK(model.Text() == model.RestoreText() && !model.IsChanged());
            else
                FUZZ_CHECK(model.Text() == before);
            break;
        }
        case 6: model.SelectAll(); break;
        case 7: model.EnterByKeyboard(); break;
        case 8: model.EnterByClick(static_cast<std::int8_t>(bytes.Next())); break;
        case 9: {
            const std::uint8_t b = bytes.Next();
            model.PlaceCaret(static_cast<std::int8_t>(b >> 1), (b & 1) != 0);
            break;
        }
        case 10: {
            const std::uint8_t b = bytes.Next();
            model.Move(static_cast<MaskEditModel::CaretMove>(b % 4), (b & 4) != 0);
            FUZZ_CHECK(model.Text() == before);
            break;
        }
        case 11: {
            std::size_t length = bytes.Next();
            length = length << 8 | bytes.Next();
            const std::string_view clip = bytes.Take(length);
            const bool taken = model.Paste(clip);
            FUZZ_CHECK(taken == MaskEditModel::PastedDigits(clip).has_value());
            if (taken)
                FUZZ_CHECK(model.IsComplete() && model.IsChanged());
            else
                FUZZ_CHECK(model.Text() == before && model.Beeps() == beeps + 1);
            break;
        }
        case 12: {
            const std::string selected = model.SelectedText();
            FUZZ_CHECK(model.Cut() == selected);
            break;
        }
        case 13:
            model.FailCheck();
            FUZZ_CHECK(model.IsComplete() || model.Caret() == model.FirstEmptyPosition());
            FUZZ_CHECK(model.Text() == before);
            break;
        case 14: model.SetText(bytes.Take(bytes.Next() % 24)); break;
        case 15: {
            // A complete field pastes back into itself.
            if (model.IsComplete()) {
                const std::string shown = model.Text();
                FUZZ_CHECK(model.Paste(shown) && model.Text() == shown);
            }
            break;
        }
        }
        // A refused input changes nothing; typed text may mix taken and
        // refused characters.
        if (model.Beeps() != beeps && op != 2)
            FUZZ_CHECK(model.Text() == before);
        FUZZ_CHECK(model.Beeps() >= beeps);
        CheckInvariant(model);
    }
    return 0;
}
