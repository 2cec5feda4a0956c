#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Message.h"
#include "TimeCodeForms.h"

namespace tempirel::commandline {

// What the command line asks for. With no command of ours the window starts,
// and Qt's own options (-platform, -style...) go to it as they stand.
enum class Command { Window, Help, Version, Calc, Sum };

struct Options {
    Command command = Command::Window;
    std::vector<std::string> operands; // --calc's time codes and operations, in order
    std::string frameRate = "30";      // read later as the window reads its field
    bool frameRateGiven = false;       // --fps was on the command line
    bool frames = false;
    bool dropFrame = false;
    bool ntsc = false;
    bool realTime = false;
    bool convert = false;
    std::string targetFrameRate;
    bool targetDropFrame = false;
    bool targetNtsc = false;
    const core::TimeCodeForm* form = nullptr; // asked for by --NAME-form: every time code written in it
};

// What --calc takes, for a chain that is not one.
inline constexpr std::string_view CalcUsage =
    translatable("CommandLine", "--calc recebe TIMECODE OP TIMECODE [OP TIMECODE]...");

// A command line that cannot be run; the message says why.
struct UsageError {
    Message message;
};

// Reads the arguments after the program name. Options are written --name or
// -name, a value after "=" or as the next argument; "--" ends the options.
// Our own rather than QCommandLineParser, so that the command line starts
// without Qt (its English messages are the ones that parser gave), and
// rather than getopt_long, which takes the start of a name for the whole
// ("--real" for --real-time), prints messages of its own, and keeps its
// place between calls in globals (optind).
std::variant<Options, UsageError> parseOptions(const std::vector<std::string_view>& arguments);

} // namespace tempirel::commandline
