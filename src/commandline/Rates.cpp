/*
 * Turns the text of a frame-rate option into the usage messages that say why it cannot be used.
 * sourceRate and targetRate gather one option's names and text, and the message builders work from
 * that alone. The two checks return nothing when they have no complaint, whereas rateHint returns
 * a message for whatever text it is given, so it is to be called only once the text is known not
 * to be an integer. Decimals are parsed here only to word that hint.
 */
#include "Rates.h"

#include <charconv>
#include <cmath>
#include <string>

#include "DropFrame.h"
#include "IntegerText.h"

namespace tempirel::commandline {

namespace {

// A rate written with decimals, a decimal comma read as a point.
std::optional<double> decimalRate(std::string_view text)
{
    std::string number(text);
    for (char& c : number)
        if (c == ',')
            c = '.';
    const std::size_t first = number.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    double value = 0;
    const char* end = number.data() + number.size();
    // from_chars ignores the process's locale and skips no leading blanks, hence the search above.
    // A stop before the end means trailing text, so "30 fps" and even "30 " give nothing.
    const auto [stop, error] = std::from_chars(number.data() + first, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The whole rate a rate written with decimals stands for exactly (30.0,
// 25,0).
std::optional<std::int32_t> wholeRate(std::string_view text)
{
    const auto value = decimalRate(text);
    // Written as a negated range so that NaN, which from_chars reads from "nan", is refused too.
    // The bounds must hold before the cast, which is undefined for a value that the integer type
    // cannot hold.
    if (!value || !(*value >= 1 && *value <= 2147483647.0) || std::floor(*value) != *value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The whole rate N of an NTSC rate N x 1000/1001 written with decimals, to
// the precision such rates are written with (29.97, 23.976).
std::optional<std::int32_t> ntscWholeRate(std::string_view text)
{
    const auto decimal = decimalRate(text);
    if (!decimal || !(*decimal > 0 && *decimal < 1e6))
        return std::nullopt;
    const double value = *decimal;
    // Multiplying by 1.001 undoes the 1000/1001: 29.97 gives 29.99997, rounded to 30, and
    // 30000/1001 is 29.97003, well within the tolerance. 23.98 also passes as 24 (23.97602), while
    // 29.5 rounds to 30 but lies 0.47 away and is refused.
    const double whole = std::round(value * 1.001);
    if (std::abs(value - whole * 1000 / 1001) > 0.006)
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

} // namespace

// The result holds views into options, which must outlive it.
RateOption sourceRate(const Options& options) { return {"--fps", "--ntsc", "--drop-frame", options.frameRate}; }

RateOption targetRate(const Options& options)
{
    return {"--to-fps", "--to-ntsc", "--to-drop-frame", options.targetFrameRate};
}

std::optional<Message> dropFrameRateError(const RateOption& rate)
{
    std::int32_t value = 0;
    if (core::tryTextToInteger(rate.text, value) && core::isDropFrameRate(value))
        return std::nullopt;
    return Message{translatable("CommandLine",
                                "%1 recebe %2 30, 60 ou 120 (29,97, 59,94 ou 119,88 frames por segundo), não '%3'"),
                   {std::string(rate.dropFrame), std::string(rate.name), printableBytes(rate.text)}};
}

std::optional<Message> rateRangeError(const RateOption& rate)
{
    std::int32_t value = 0;
    // A text that does not convert yields nothing here, since rateHint words that case; "0" and
    // "-5" convert and get the message.
    if (!core::tryTextToInteger(rate.text, value) || value >= 1)
        return std::nullopt;
    return Message{translatable("CommandLine",
                                "%1 recebe um número inteiro de frames por segundo, 1 ou mais, não '%2'"),
                   {std::string(rate.name), printableBytes(rate.text)}};
}

Message rateHint(const RateOption& rate)
{
    // The exact test must come before the NTSC one: "5.0" also lies within 0.006 of 5000/1001
    // (4.995) and would be answered as an NTSC rate.
    if (const auto exact = wholeRate(rate.text))
        return {translatable("CommandLine",
                             "%1 recebe um número inteiro de frames por segundo: para %2, escreva %1 %3"),
                {std::string(rate.name), printableBytes(rate.text), std::string(core::DecimalText(*exact).view())}};
    const auto whole = ntscWholeRate(rate.text);
    if (!whole)
        return {translatable("CommandLine", "%1 recebe um número inteiro de frames por segundo, de 1 a 2147483647"),
                {std::string(rate.name)}};
    // Both wordings share these arguments, and the one without drop-frame leaves %5 unused. For
    // --fps 29.97 they are --fps, 29.97, 30, --ntsc and --drop-frame.
    Message hint{{},
                 {std::string(rate.name), printableBytes(rate.text), std::string(core::DecimalText(*whole).view()),
                  std::string(rate.ntsc), std::string(rate.dropFrame)}};
    hint.text = core::isDropFrameRate(*whole)
                    ? translatable("CommandLine", "%1 recebe um número inteiro de frames por segundo: para %2, "
                                                  "escreva %1 %3 %4, ou %1 %3 %5 para timecodes drop-frame")
                    : translatable("CommandLine",
                                   "%1 recebe um número inteiro de frames por segundo: para %2, escreva %1 %3 %4");
    return hint;
}

} // namespace tempirel::commandline
