#include "CommandLine.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "Calculation.h"
#include "DropFrame.h"
#include "Errors.h"
#include "HelpText.h"
#include "IntegerText.h"
#include "Messages.h"
#include "Options.h"
#include "ReportText.h"
#include "Sum.h"
#include "UserLanguage.h"
#include "VersionRecord.h"

namespace tempirel::commandline {

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int usageError(Output& err, std::string_view message)
{
    err.line("tempirel: " + std::string(message));
    err.line("Try 'tempirel --help' for more information.");
    return ExitUsage;
}

constexpr std::string_view DropFrameRates = "30, 60 or 120 (29.97, 59.94 or 119.88 frames a second)";

// A rate that drop-frame counting needs, or a usage error naming the ones
// there are.
std::optional<std::string> dropFrameRateError(std::string_view option, std::string_view rateOption,
                                              std::string_view rateText)
{
    std::int32_t rate = 0;
    if (core::tryTextToInteger(rateText, rate) && core::isDropFrameRate(rate))
        return std::nullopt;
    return std::string(option) + " takes " + std::string(rateOption) + " " + std::string(DropFrameRates) + ", not '" +
           std::string(rateText) + "'";
}

std::optional<std::string> checkRates(const Options& options)
{
    if (options.dropFrame)
        if (auto error = dropFrameRateError("--drop-frame", "--fps", options.frameRate))
            return error;
    if (options.targetDropFrame)
        if (auto error = dropFrameRateError("--to-drop-frame", "--to-fps", options.targetFrameRate))
            return error;
    return std::nullopt;
}

// --calc and --sum. The frame rates are read as the window reads its field:
// one that is not an integer fails the run (exit 1), as it does there.
int calculate(const Options& options, Output& out, Output& err, ByteSource& in, bool english)
{
    std::optional<Calculation> calculation;
    if (options.command == Command::Calc) {
        auto made = Calculation::fromOperands(options.operands);
        if (const auto* error = std::get_if<UsageError>(&made))
            return usageError(err, error->message);
        calculation = std::move(std::get<Calculation>(made));
    }
    if (const auto error = checkRates(options))
        return usageError(err, *error);

    ErrorMessages messages(err, english);
    try {
        const Counting counting{core::TextToInteger(options.frameRate), options.dropFrame, options.ntsc};
        ResultOptions results{options.frames, options.realTime, std::nullopt,
                              options.editingForm ? LabelForm::Editing : LabelForm::Window};
        if (options.convert)
            results.converted =
                Counting{core::TextToInteger(options.targetFrameRate), options.targetDropFrame, options.targetNtsc};
        ResultWriter writer(out, counting, results);
        if (calculation)
            calculation->run(counting, messages, writer);
        else
            writer.result(sumLines(in, counting));
    } catch (const base::Exception& error) {
        err.line(base::reportText(error.message()));
        return ExitFailure;
    }
    return 0;
}

} // namespace

std::optional<int> runCommandLine(const std::vector<std::string_view>& arguments, Output& out, Output& err,
                                  ByteSource& in, bool english)
{
    const auto parsed = parseOptions(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return usageError(err, error->message);
    const Options& options = std::get<Options>(parsed);
    switch (options.command) {
    case Command::Window: return std::nullopt;
    case Command::Help: out.write(HelpText); return 0;
    case Command::Version:
        out.line(std::string(TempirelVersion.ProductName) + " " + TempirelVersion.FileVersion);
        return 0;
    case Command::Calc:
    case Command::Sum: return calculate(options, out, err, in, english);
    }
    return std::nullopt;
}

std::optional<int> runCommandLine(int argc, char* argv[])
{
    // A plain start, the window's, reads nothing here.
    if (argc <= 1)
        return std::nullopt;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    FileOutput out(stdout), err(stderr);
    FileDescriptorSource in(STDIN_FILENO);
    const auto exitCode = runCommandLine(arguments, out, err, in, userReadsEnglish());
    if (exitCode && !out.flush()) {
        std::perror("tempirel: standard output");
        return ExitFailure;
    }
    return exitCode;
}

} // namespace tempirel::commandline
