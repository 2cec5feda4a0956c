/*
 * Goes between time code labels and frame counts under one Counting, and reads the time codes
 * typed as operands. The drop-frame flag picks the rule in both directions, labelText from a count
 * to a label and labelFrames back. A label is asked about with labelFault before it is counted.
 * readOperand works without a rate, and leaves a text it cannot value yet as pieces for the caller
 * to convert.
 */
#include "Counting.h"

#include <algorithm>
#include <span>

#include "DropFrame.h"
#include "DropFrameRefusal.h"
#include "IntegerArithmetic.h"
#include "IntegerText.h"
#include "TimeCodeReader.h"
#include "TimeCodeWriter.h"
#include "Utf8Chars.h"

namespace tempirel::commandline {

namespace {

// Steps by whole characters, so "é0", three bytes in UTF-8, counts as 2.
std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += core::utf8CharLength(text, at))
        ++count;
    return count;
}

} // namespace

namespace {

// No value means that the label exists at this rate.
std::optional<Message> dropFrameLabelFault(const core::TTimeCode& label, std::int32_t rate)
{
    auto reason = core::dropFrameReason(label, rate);
    if (!reason)
        return std::nullopt;
    return Message{reason->text, {std::move(reason->value)}, {}};
}

} // namespace

std::optional<Message> labelFault(const core::TTimeCode& label, const Counting& counting)
{
    if (!counting.dropFrame)
        return std::nullopt;
    return dropFrameLabelFault(label, counting.rate);
}

std::string labelText(std::int32_t frames, const Counting& counting, const core::TimeCodeForm& form)
{
    if (counting.dropFrame)
        return core::dropFrameText(frames, counting.rate, form.dropFrameLayout);
    core::TTimeCode label;
    bool negative = frames < 0;
    // The sign is kept apart and the magnitude is split: -30 frames at rate 25 split as 30, one
    // second and 5 frames, and the minus is written in front.
    if (counting.rate >= 1) {
        label = core::exactTimeCode(core::magnitude(frames), counting.rate);
    } else {
        // A rate below 1 has no labels of its own: the window's split, as it
        // stands.
        core::FramesToTimeCode(frames, counting.rate, label);
        // Here the split is made on the signed count, so the sign to write is taken from the
        // resulting fields and not from the count.
        negative = core::isNegativeDuration(label);
    }
    return core::timeCodeString(label, negative, form.layout);
}

// The label holds magnitudes and the sign comes separately: one second and 5 frames at 25 is 30,
// or -30 when negative. Narrowing comes after the negation, so a count of 2147483648 is too large
// as it is but fits as a negative.
std::int32_t labelFrames(const core::TTimeCode& label, bool negative, const Counting& counting)
{
    const std::int64_t count =
        counting.dropFrame ? core::dropFrameCount(label, counting.rate) : core::exactFrameCount(label, counting.rate);
    // Negated on the unsigned value, so that the one count with no negative,
    // -2^63, wraps to itself rather than overflow, and is refused with every
    // other count past 32 bits.
    return core::narrowToInt32(negative ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(count)) : count);
}

bool countedNonDrop(bool semicolonFrames, const Counting& counting) { return semicolonFrames && !counting.dropFrame; }

Message nonDropNote(std::string_view written)
{
    return {translatable("CommandLine",
                         "'%1' contado como non-drop; com --drop-frame, o ; antes dos frames é lido como drop-frame"),
            {printableBytes(written)}};
}

std::optional<Operand> readOperand(std::string_view text)
{
    // The pieces are views, so they are copied into strings that the operand owns and can keep
    // after the text is gone.
    const auto kept = [](std::span<const std::string_view, core::TimeCodeFieldCount> pieces) {
        std::array<std::string, core::TimeCodeFieldCount> whole;
        std::copy(pieces.begin(), pieces.end(), whole.begin());
        return whole;
    };
    if (const auto read = core::readTimeCodeText(text)) {
        Operand operand;
        operand.negative = read->negative;
        operand.semicolonFrames = read->semicolonFrames;
        if (core::piecesValue(*read, operand.label))
            return operand;
        // A piece too long for any field.
        if (!read->partlyEmpty)
            return std::nullopt;
        // A field's partly empty text, blanks for its empty positions.
        operand = Operand{};
        operand.fieldPieces = kept(read->pieces);
        operand.semicolonFrames = read->semicolonFrames;
        for (std::string& piece : *operand.fieldPieces)
            std::replace(piece.begin(), piece.end(), core::TimeCodeEmptyMark, ' ');
        return operand;
    }
    // A text the reader refuses is still cut by position when it is as long as a full time code.
    // The length is in characters, so an accented letter does not make it too long. Pieces that
    // are not numbers are left for the conversion in CalcChain::run to report.
    if (characterCount(text) == static_cast<std::size_t>(core::TimeCodeLength))
        return Operand{{}, false, kept(core::fieldPieces(text))};
    return std::nullopt;
}

} // namespace tempirel::commandline
