#include "CalcTape.h"

#include <algorithm>
#include <limits>

#include "DropFrame.h"
#include "IntegerArithmetic.h"
#include "IntegerText.h"
#include "TextCharacters.h"
#include "TimeCodeForms.h"

namespace tempirel::core {

namespace {

// The saved file's first line, the command that reads it back.
constexpr std::string_view SavedTapeCommand = "# tempirel --sum ", FpsOption = "--fps ",
                           DropFrameOption = " --drop-frame";

// The rates whose time codes are written with every field of one sign, which
// the command line reads back: above 0, and low enough that an hour's count
// does not wrap.
bool isWritableRate(std::int32_t rate) noexcept
{
    return rate > 0 && rate <= std::numeric_limits<std::int32_t>::max() / 3600;
}

// The time code of a count at a row's rate and mode, in fields.
TTimeCode countFields(std::int32_t count, std::int32_t rate, bool dropFrame)
{
    if (dropFrame)
        return dropFrameFields(count, rate);
    TTimeCode fields;
    FramesToTimeCode(count, rate, fields);
    return fields;
}

// The text of a count at a row's rate and mode.
std::string countText(std::int32_t count, std::int32_t rate, bool dropFrame, const TimeCodeLayout& layout)
{
    return dropFrame ? dropFrameText(count, rate, layout)
                     : std::string(TimeCodeText(countFields(count, rate, false), layout).view());
}

std::string_view operationSign(std::int32_t operation)
{
    switch (operation) {
    case OpAdd: return "+";
    case OpSubtract: return "-";
    case OpMultiply: return "x";
    case OpDivide: return "/";
    default: return "";
    }
}

} // namespace

TapeRowTexts tapeRowTexts(const CalculationRecord& row)
{
    if (row.dropFrame)
        return {dropFrameText(row.firstFrames, row.rate, WindowDropFrameLayout),
                std::string(operationSign(row.operation)),
                dropFrameText(row.secondFrames, row.rate, WindowDropFrameLayout),
                dropFrameText(row.resultFrames, row.rate, WindowDropFrameLayout)};
    // As the window showed them, the fields as they were read.
    return {std::string(TimeCodeToText(row.first).view()), std::string(operationSign(row.operation)),
            std::string(TimeCodeToText(row.second).view()), std::string(TimeCodeToText(row.result).view())};
}

TapeRowFields tapeRowFields(const CalculationRecord& row)
{
    if (row.dropFrame)
        return {dropFrameFields(row.firstFrames, row.rate), dropFrameFields(row.secondFrames, row.rate),
                dropFrameFields(row.resultFrames, row.rate)};
    return {row.first, row.second, row.result};
}

std::vector<TapeTotal> CalcTape::totals() const
{
    // As the command line adds: a group's running total stays within 32 bits
    // all the way. A tape holds a few groups at most: a short list is
    // searched for each row.
    struct Running {
        TapeTotal total;
        std::int64_t sum = 0;
    };
    std::vector<Running> groups;
    for (const CalculationRecord& row : rows_) {
        auto group = std::find_if(groups.begin(), groups.end(), [&row](const Running& running) {
            return running.total.rate == row.rate && running.total.dropFrame == row.dropFrame;
        });
        if (group == groups.end()) {
            TapeTotal total;
            total.rate = row.rate;
            total.dropFrame = row.dropFrame;
            total.kind = isWritableRate(row.rate) ? TapeTotal::Sum : TapeTotal::UnwritableRate;
            group = groups.insert(groups.end(), Running{total});
        }
        ++group->total.rowCount;
        if (group->total.kind != TapeTotal::Sum)
            continue;
        group->sum += row.resultFrames;
        if (!fitsInt32(group->sum))
            group->total.kind = TapeTotal::Overflow;
    }
    std::vector<TapeTotal> totals;
    totals.reserve(groups.size());
    for (Running& group : groups) {
        TapeTotal& total = group.total;
        if (total.kind == TapeTotal::Sum) {
            total.frames = static_cast<std::int32_t>(group.sum);
            total.fields = countFields(total.frames, total.rate, total.dropFrame);
            total.timeCode =
                countText(total.frames, total.rate, total.dropFrame, WindowForm.layoutFor(total.dropFrame));
        }
        totals.push_back(std::move(total));
    }
    return totals;
}

std::string CalcTape::rowsText(std::span<const std::size_t> selected) const
{
    std::string text;
    for (const std::size_t index : selected) {
        const CalculationRecord& row = rows_.at(index);
        const TapeRowTexts texts = tapeRowTexts(row);
        for (const std::string_view cell : {std::string_view(texts.first), std::string_view(texts.operation),
                                            std::string_view(texts.second), std::string_view(texts.result)})
            text.append(cell).append(1, '\t');
        for (const std::int32_t number : {row.firstFrames, row.secondFrames, row.resultFrames, row.rate})
            text.append(DecimalText(number).view()).append(1, '\t');
        text.append(row.dropFrame ? "DF" : "NDF").append(1, '\n');
    }
    return text;
}

std::optional<std::string> CalcTape::savedText(const TapeTotal& group) const
{
    if (group.kind != TapeTotal::Sum)
        return std::nullopt;
    std::string text(SavedTapeCommand);
    text.append(savedTapeOptions({group.rate, group.dropFrame})).append(1, '\n');
    for (const CalculationRecord& row : rows_)
        if (row.rate == group.rate && row.dropFrame == group.dropFrame)
            text.append(countText(row.resultFrames, row.rate, row.dropFrame, EditingForm.layoutFor(row.dropFrame)))
                .append(1, '\n');
    return text;
}

std::string savedTapeOptions(const SavedTapeHeader& header)
{
    std::string options(FpsOption);
    options.append(DecimalText(header.rate).view());
    if (header.dropFrame)
        options.append(DropFrameOption);
    return options;
}

std::optional<SavedTapeHeader> readSavedTapeHeader(std::string_view line)
{
    if (!line.starts_with(SavedTapeCommand))
        return std::nullopt;
    line.remove_prefix(SavedTapeCommand.size());
    if (!line.starts_with(FpsOption))
        return std::nullopt;
    line.remove_prefix(FpsOption.size());
    SavedTapeHeader header;
    if (line.ends_with(DropFrameOption)) {
        header.dropFrame = true;
        line.remove_suffix(DropFrameOption.size());
    }
    // Digits only: the rate is written as a plain decimal number.
    const bool digits =
        !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return isDecimalDigit(c); });
    if (!digits || !tryTextToInteger(line, header.rate) || header.rate < 1 ||
        (header.dropFrame && !isDropFrameRate(header.rate)))
        return std::nullopt;
    return header;
}

} // namespace tempirel::core
