/*
 * Takes the program's arguments to an exit code, or to no value when the window is to start. Help
 * and version are written at once; the two calculations go through calculate, which refuses a
 * wrong command line before it touches the input. Messages go to the error output and results to
 * the other, and a failure to flush the results is itself a failed run. The order inside calculate
 * matters, because the first line of a sum's input can still change the rate that is read after
 * it.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "CalcChain.h"
#include "CalcTape.h"
#include "Errors.h"
#include "FirstLineAhead.h"
#include "HelpText.h"
#include "IntegerText.h"
#include "Message.h"
#include "Options.h"
#include "Rates.h"
#include "Sum.h"
#include "SystemErrorText.h"
#include "UserLanguage.h"
#include "VersionRecord.h"

namespace tempirel::commandline {

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Gives back the exit code so that a caller can end with it in one statement.
int usageError(ErrorOutput& err, const Message& message, bool english)
{
    err.line(messageText(message, english));
    err.line(messageText({translatable("CommandLine", "Experimente 'tempirel --help' para mais informações."), {}},
                         english));
    return ExitUsage;
}

// Tells the first fault only. The drop-frame checks come before the range checks, so a rate that
// fails both is reported for drop-frame. The target's range matters only when a conversion is
// asked for, while its drop-frame mode is checked whenever it is set.
std::optional<Message> checkRates(const Options& options)
{
    if (options.dropFrame)
        if (auto error = dropFrameRateError(sourceRate(options)))
            return error;
    if (options.targetDropFrame)
        if (auto error = dropFrameRateError(targetRate(options)))
            return error;
    if (auto error = rateRangeError(sourceRate(options)))
        return error;
    if (options.convert)
        return rateRangeError(targetRate(options));
    return std::nullopt;
}

// A rate read as the window reads its field: one that is not an integer
// fails the run (exit 1), as it does there, and a second line says what to
// write instead.
std::optional<std::int32_t> readRate(const RateOption& rate, ErrorOutput& err, bool english)
{
    // No value tells the caller that the failure has already been reported, so it only has to end
    // with the exit code.
    try {
        return core::TextToInteger(rate.text);
    } catch (const base::Exception& error) {
        err.line(printableBytes(error.message()));
        err.line(messageText(rateHint(rate), english));
        return std::nullopt;
    }
}

// The tape's saved file names its rate and mode in its first line: they
// count the lines when the command line names neither; when it names
// others, the user is told what the file was written at.
void takeTapeFileHeader(Options& options, std::string_view firstLine, ErrorOutput& err, bool english)
{
    const auto header = core::readSavedTapeHeader(firstLine);
    if (!header)
        return;
    // Either option alone is enough to keep the command line's counting whole: with only
    // drop-frame given, the rate in options stays and is compared with the file's below.
    if (!options.frameRateGiven && !options.dropFrame) {
        // The rate goes back in as text, so readRate later reads it by the same path as one the
        // user typed.
        options.frameRate = std::string(core::DecimalText(header->rate).view());
        options.dropFrame = header->dropFrame;
        return;
    }
    // The rates are compared as numbers, not as texts. A text that does not read as an integer
    // counts as different here, and the line below quotes it as it was given.
    std::int32_t rate = 0;
    if (core::tryTextToInteger(options.frameRate, rate) && rate == header->rate &&
        options.dropFrame == header->dropFrame)
        return;
    std::string given = "--fps " + printableBytes(options.frameRate);
    if (options.dropFrame)
        given += " --drop-frame";
    err.line(messageText({translatable("CommandLine",
                                       "o arquivo foi escrito com %1; somado com %2, como pede a linha de comando"),
                          {core::savedTapeOptions(*header), given}},
                         english));
}

// --calc and --sum.
int calculate(Options options, Output& out, ErrorOutput& err, ByteSource& in, bool english)
{
    // Set for --calc only, as sumInput is for --sum only; the branch that does the work tells the
    // two commands apart by which one is held. The options are this function's own copy, since the
    // header of a saved tape may change them.
    std::optional<CalcChain> calculation;
    if (options.command == Command::Calc) {
        auto made = CalcChain::fromOperands(options.operands);
        if (const auto* error = std::get_if<UsageError>(&made))
            return usageError(err, error->message, english);
        calculation = std::move(std::get<CalcChain>(made));
    }
    // Comes before the input is opened for a sum, so a wrong rate ends the run without waiting for
    // a line.
    if (const auto error = checkRates(options))
        return usageError(err, *error, english);
    std::optional<FirstLineAhead> sumInput;
    if (options.command == Command::Sum) {
        // Building the reader already takes the first line, so an input that cannot be read fails
        // here, ahead of the main try block.
        try {
            sumInput.emplace(in);
        } catch (const MessageError& error) {
            err.line(messageText(error.text(), english));
            return ExitFailure;
        }
        takeTapeFileHeader(options, sumInput->firstLine(), err, english);
    }
    // Must follow takeTapeFileHeader, which may have put the file's rate in place of the default
    // one.
    const auto rate = readRate(sourceRate(options), err, english);
    if (!rate)
        return ExitFailure;
    std::optional<std::int32_t> target;
    // The assignment is part of the test: target is filled only when converting, and a rate that
    // cannot be read ends the run after readRate's own report.
    if (options.convert && !(target = readRate(targetRate(options), err, english)))
        return ExitFailure;

    ErrorMessages messages(err, english);
    try {
        const Counting counting{*rate, options.dropFrame, options.ntsc};
        ResultOptions results{options.frames, options.realTime, std::nullopt,
                              options.form ? options.form : &CommandLineForm};
        if (target)
            results.converted = Counting{*target, options.targetDropFrame, options.targetNtsc};
        ResultWriter writer(out, counting, results);
        if (calculation) {
            // Written before run, so the user sees it even when the calculation then fails. A
            // sum's note has to wait, because the line it names is known only once the lines are
            // counted.
            if (const auto note = calculation->nonDropNote(counting))
                err.line(messageText(*note, english));
            calculation->run(counting, messages, writer);
        } else {
            const SumTotal total = sumLines(*sumInput, counting);
            if (total.semicolonLine != 0)
                err.line(messageText(semicolonNote(total), english));
            writer.result(total.frames);
        }
    } catch (const MessageError& error) {
        // This handler stands before the one for base::Exception, which would otherwise take these
        // errors too and write them without the user's language.
        err.line(messageText(error.text(), english));
        return ExitFailure;
    } catch (const base::Exception& error) {
        // The runtime's texts, English as in the window; the user's text in
        // them made printable.
        err.line(printableBytes(error.message()));
        return ExitFailure;
    }
    return 0;
}

} // namespace

std::optional<int> runCommandLine(const std::vector<std::string_view>& arguments, Output& out, Output& err,
                                  ByteSource& in, bool english)
{
    ErrorOutput errors(out, err);
    const auto parsed = parseOptions(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return usageError(errors, error->message, english);
    const Options& options = std::get<Options>(parsed);
    // Only the window's case gives no value; each of the others gives an exit code, which stops
    // the window from starting.
    switch (options.command) {
    case Command::Window: return std::nullopt;
    case Command::Help: out.write(helpText(english)); return 0;
    case Command::Version:
        out.line(std::string(TempirelVersion.ProductName) + " " + TempirelVersion.FileVersion);
        return 0;
    case Command::Calc:
    case Command::Sum: return calculate(options, out, errors, in, english);
    }
    return std::nullopt;
}

std::optional<int> runCommandLine(int argc, char* argv[])
{
    // A plain start, the window's, reads nothing here.
    if (argc <= 1)
        return std::nullopt;
    // Skips the program's name. The views point into argv, which outlives them.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    FileOutput out(stdout), err(stderr);
    const bool english = userReadsEnglish();
    FileDescriptorSource in(STDIN_FILENO, english);
    const auto exitCode = runCommandLine(arguments, out, err, in, english);
    // Output is buffered, so a full disk may show only at the flush. The failure replaces whatever
    // code the run gave: a calculation that ended with 0 then ends with 1. When the window is to
    // start, nothing is flushed.
    if (exitCode && !out.flush()) {
        // Kept at once, since the calls that build and write the message may change errno.
        const int error = errno;
        ErrorOutput(out, err).line(
            messageText({translatable("CommandLine", "saída padrão: %1"), {systemErrorText(error, english)}}, english));
        return ExitFailure;
    }
    return exitCode;
}

} // namespace tempirel::commandline
