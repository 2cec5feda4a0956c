// Any sequence of keys, clicks, pastes, focus changes, texts set by the
// program and assistive technology's edits leaves the masked edit with
// eleven characters, the separators in place, a digit or '_' in every other
// position, and a caret and selection inside the text.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "MaskEditModel.h"

using namespace tempirel::field;

namespace {

// Reads the fuzzer's input from front to back as a script of operations and their arguments. It
// doesn't own the data, and the texts it hands out point into it, so they're valid only during the
// fuzzer's call.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    // Gives 0 past the end, so an operation whose arguments are cut off still runs, and the same
    // input always replays the same way.
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    // The next `length` bytes (fewer at the end) as a text.
    std::string_view take(std::size_t length)
    {
        // at_ never passes size_, so the subtraction can't wrap around.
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

// Holds a text against the separators of the model's current layout, so it must be called with
// texts of the model as it stands now.
void checkShape(const MaskEditModel& model, const std::string& text)
{
    FUZZ_CHECK(text.size() == MaskEditModel::Length);
    for (int i = 0; i < MaskEditModel::Length; ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        if (MaskEditModel::isDigitPosition(i))
            FUZZ_CHECK((c >= '0' && c <= '9') || c == MaskEditModel::EmptyMark);
        else
            FUZZ_CHECK(c == model.separatorAt(i) && c != '\0');
    }
}

// What must hold after every operation, whatever came before it. It only reads the model, so it
// can't disturb the next step.
void checkInvariant(const MaskEditModel& model)
{
    checkShape(model, model.shownText());
    // The text kept for restoring must match the current layout too, so a switch of separators has
    // to convert both texts.
    checkShape(model, model.restoreText());

    const int caret = model.caret();
    // The caret may stand on a digit position or at the end, but never on a separator.
    FUZZ_CHECK(caret == MaskEditModel::End || MaskEditModel::isDigitPosition(caret));
    const int start = model.selStart();
    const int length = model.selLength();
    // Comes before the substr below, which would throw on a start outside the text and turn a
    // negative number into a huge one.
    FUZZ_CHECK(start >= 0 && length >= 0 && start + length <= MaskEditModel::Length);
    FUZZ_CHECK(model.selectedText() ==
               model.shownText().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));

    std::string read = model.shownText();
    std::replace(read.begin(), read.end(), MaskEditModel::EmptyMark, ' ');
    FUZZ_CHECK(model.readText() == read);

    const int empty = model.firstEmptyPosition();
    // The position is -1 exactly when no mark is left; otherwise it must be the first mark, not
    // just one of them.
    FUZZ_CHECK(empty == -1 ? model.shownText().find(MaskEditModel::EmptyMark) == std::string::npos
                           : model.shownText()[static_cast<std::size_t>(empty)] == MaskEditModel::EmptyMark &&
                                 model.shownText().find(MaskEditModel::EmptyMark) == static_cast<std::size_t>(empty));
    // Leaving the field is refused only when it was changed and is still incomplete; an untouched
    // field with empty positions passes.
    FUZZ_CHECK(model.checkFails() == (model.isChanged() && empty >= 0));
}

} // namespace

// Replays the input on a single model, so each operation starts from the state the earlier ones
// left. Every round uses up at least its operation byte, so the loop ends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    MaskEditModel model;
    while (!bytes.empty()) {
        // The state before the operation, for the checks that a refused or neutral one left it
        // alone.
        const std::string before = model.shownText();
        const int beeps = model.beeps();
        const int caret = model.caret();
        const int selStart = model.selStart();
        const int selLength = model.selLength();
        const std::uint8_t op = bytes.next() % 18;
        switch (op) {
        case 0: model.typeChar(bytes.next()); break;
        case 1: {
            // Three bytes, high one first: 01, F6, 00 give U+1F600. Values can pass 10FFFF, the
            // last Unicode code point, so typeChar also meets numbers that are no character.
            char32_t c = bytes.next();
            c = c << 8 | bytes.next();
            c = c << 8 | bytes.next();
            model.typeChar(c);
            break;
        }
        // Up to 15 raw bytes, which need not be valid UTF-8 and may stop in the middle of a
        // character.
        case 2: model.type(bytes.take(bytes.next() % 16)); break;
        case 3: model.deleteForward(); break;
        case 4: model.backspace(); break;
        case 5: {
            // Read first, because a successful escape clears the changed state that its result is
            // compared with.
            const bool changed = model.isChanged();
            FUZZ_CHECK(model.escape() == changed);
            if (changed)
                FUZZ_CHECK(model.shownText() == model.restoreText() && !model.isChanged());
            else
                FUZZ_CHECK(model.shownText() == before);
            break;
        }
        case 6: model.selectAll(); break;
        case 7: model.enterByKeyboard(); break;
        case 8: // entered by a click
            model.enter();
            // The signed byte gives positions from -128 to 127, so both ends of the text are
            // overshot.
            model.placeCaret(static_cast<std::int8_t>(bytes.next()));
            break;
        case 9: {
            const std::uint8_t b = bytes.next();
            // The low bit is the flag and the rest the position, 0 to 127: byte 23 gives position
            // 11 with the flag set.
            model.placeCaret(static_cast<std::int8_t>(b >> 1), (b & 1) != 0);
            break;
        }
        case 10: {
            const std::uint8_t b = bytes.next();
            model.move(static_cast<MaskEditModel::CaretMove>(b % 4), (b & 4) != 0);
            FUZZ_CHECK(model.shownText() == before);
            break;
        }
        case 11: {
            // Two bytes of length allow clips far longer than the field; take cuts them to what is
            // left.
            std::size_t length = bytes.next();
            length = length << 8 | bytes.next();
            const std::string_view clip = bytes.take(length);
            // Asked separately from paste, so that the answer and the digits can be held against
            // what the model really does.
            const auto digits = MaskEditModel::pastedDigits(clip);
            const bool taken = model.paste(clip);
            FUZZ_CHECK(taken == digits.has_value());
            if (taken) {
                // Holds even when the pasted digits equal those already shown.
                FUZZ_CHECK(model.isChanged());
                // Each digit position has the pasted digit, or is empty.
                std::size_t next = 0;
                for (int i = 0; i < MaskEditModel::Length; ++i)
                    if (MaskEditModel::isDigitPosition(i))
                        FUZZ_CHECK(model.shownText()[static_cast<std::size_t>(i)] == (*digits)[next++]);
            } else
                FUZZ_CHECK(model.shownText() == before && model.beeps() == beeps + 1);
            break;
        }
        case 12: {
            // Taken before the cut, which may remove it.
            const std::string selected = model.selectedText();
            FUZZ_CHECK(model.cut() == selected);
            break;
        }
        case 13:
            model.failCheck();
            // With a position still empty the caret must go to the first one; a complete text
            // leaves the caret free here.
            FUZZ_CHECK(model.isComplete() || model.caret() == model.firstEmptyPosition());
            FUZZ_CHECK(model.shownText() == before);
            break;
        case 14: {
            const std::string_view text = bytes.take(bytes.next() % 64);
            model.setText(text);
            FUZZ_CHECK(!model.isChanged() && model.caret() == 0);
            // An ASCII text's characters stand at their own indexes.
            if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                for (int i = 0; i < MaskEditModel::Length; ++i) {
                    const auto at = static_cast<std::size_t>(i);
                    // Past the end of a short text the position counts as empty. "1x:3" must give
                    // 1 at index 0, a mark at 1, 3 at index 3 and marks from there on.
                    const char c = at < text.size() ? text[at] : MaskEditModel::EmptyMark;
                    if (MaskEditModel::isDigitPosition(i))
                        FUZZ_CHECK(model.shownText()[at] == (c >= '0' && c <= '9' ? c : MaskEditModel::EmptyMark));
                }
            }
            break;
        }
        case 15: {
            // A field's text, complete or not, pastes back into it.
            const std::string shown = model.shownText();
            FUZZ_CHECK(model.paste(shown) && model.shownText() == shown);
            break;
        }
        case 16: { // assistive technology's edit, the range anywhere
            // Both ends run from -128 to 127 independently, so the range may be reversed, empty or
            // outside the text.
            const int start = static_cast<std::int8_t>(bytes.next());
            const int end = static_cast<std::int8_t>(bytes.next());
            const std::uint8_t b = bytes.next();
            const auto user = (b & 1) != 0 ? MaskEditModel::UserIs::Elsewhere : MaskEditModel::UserIs::InField;
            const bool wasChanged = model.isChanged();
            // Bit 0 of `b` says where the user is and bits 1 to 4 give the length: byte 23 means
            // Elsewhere with 11 bytes of text.
            const bool edit = model.replace(start, end, bytes.take(b >> 1 & 15), user);
            FUZZ_CHECK(model.beeps() <= beeps + 1);
            if (!edit)
                FUZZ_CHECK(model.shownText() == before && model.beeps() == beeps && model.caret() == caret &&
                           model.selStart() == selStart && model.selLength() == selLength &&
                           model.isChanged() == wasChanged);
            // A field the user is not in takes an edit only whole, or
            // nothing of it.
            else if (user == MaskEditModel::UserIs::Elsewhere && model.shownText() != before)
                FUZZ_CHECK(model.isComplete() && !model.isChanged() && model.restoreText() == model.shownText());
            break;
        }
        case 17: { // the window switches drop-frame on or off: only the separators change
            model.setLayout((bytes.next() & 1) != 0 ? tempirel::core::WindowDropFrameLayout
                                                    : tempirel::core::WindowLayout);
            // Compares digit positions only, since the separators may rightly differ from
            // `before`; checkInvariant below tests those against the new layout.
            for (int i = 0; i < MaskEditModel::Length; ++i)
                if (MaskEditModel::isDigitPosition(i))
                    FUZZ_CHECK(model.shownText()[static_cast<std::size_t>(i)] == before[static_cast<std::size_t>(i)]);
            FUZZ_CHECK(model.caret() == caret && model.selStart() == selStart && model.selLength() == selLength);
            break;
        }
        }
        // A refused input changes nothing; typed text may mix taken and
        // refused characters, and so may an edit of the field the user is in.
        if (model.beeps() != beeps && op != 2 && op != 16)
            FUZZ_CHECK(model.shownText() == before);
        // The count of beeps only grows, which the comparisons with the earlier count rely on.
        FUZZ_CHECK(model.beeps() >= beeps);
        checkInvariant(model);
    }
    return 0;
}
