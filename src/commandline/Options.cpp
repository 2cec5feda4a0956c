/*
 * Turns the command line's arguments into Options or the first usage error found. parseOptions
 * goes through them once, from left to right: find names each option, take records it in a
 * Reading, and other arguments are kept in order as positional. Rules about options that depend on
 * one another wait for finish, so the order in which the user gives them does not matter there. A
 * mistake in a single option is returned at once, even when --help came before it.
 */
#include "Options.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tempirel::commandline {

namespace {

enum class Name {
    Help,
    Version,
    Calc,
    Sum,
    Fps,
    Frames,
    DropFrame,
    Ntsc,
    RealTime,
    ToFps,
    ToDropFrame,
    ToNtsc,
    Form,    // --NAME-form, a row of the core's forms
    QtValue, // Qt's own options, taken by the window's application object
    QtFlag,
};

struct Known {
    // Without its dashes: one or two are accepted before any name, so -calc and --calc are the
    // same.
    std::string_view name;
    Name option;
};

// clang-format off
constexpr std::array KnownOptions{
    Known{"h", Name::Help}, Known{"help", Name::Help}, Known{"?", Name::Help},
    Known{"v", Name::Version}, Known{"version", Name::Version},
    Known{"calc", Name::Calc}, Known{"sum", Name::Sum},
    Known{"fps", Name::Fps}, Known{"frames", Name::Frames},
    Known{"drop-frame", Name::DropFrame}, Known{"ntsc", Name::Ntsc}, Known{"real-time", Name::RealTime},
    Known{"to-fps", Name::ToFps}, Known{"to-drop-frame", Name::ToDropFrame}, Known{"to-ntsc", Name::ToNtsc},
    Known{"platform", Name::QtValue}, Known{"platformpluginpath", Name::QtValue},
    Known{"platformtheme", Name::QtValue}, Known{"plugin", Name::QtValue},
    Known{"qwindowgeometry", Name::QtValue}, Known{"geometry", Name::QtValue},
    Known{"qwindowicon", Name::QtValue}, Known{"qwindowtitle", Name::QtValue}, Known{"title", Name::QtValue},
    Known{"display", Name::QtValue}, Known{"name", Name::QtValue}, Known{"style", Name::QtValue},
    Known{"stylesheet", Name::QtValue}, Known{"session", Name::QtValue}, Known{"qmljsdebugger", Name::QtValue},
    Known{"reverse", Name::QtFlag}, Known{"widgetcount", Name::QtFlag}, Known{"nograb", Name::QtFlag},
    Known{"dograb", Name::QtFlag}, Known{"sync", Name::QtFlag},
};
// clang-format on

// An option's name, and the form that a --NAME-form names.
struct Found {
    Name option;
    // Set only with Name::Form; null for the other options.
    const core::TimeCodeForm* form = nullptr;
};

// Every form but the window's own, which is no option: the command line
// writes it unless asked for another.
const core::TimeCodeForm* askedForm(std::string_view name)
{
    static constexpr std::string_view Suffix = "-form";
    if (!name.ends_with(Suffix))
        return nullptr;
    // The suffix is cut off to get the form's name: "editing-form" looks up "editing".
    const core::TimeCodeForm* form = core::findTimeCodeForm(name.substr(0, name.size() - Suffix.size()));
    // Null for the window's form makes find go on to the known options, so its name ends as an
    // unknown option.
    return form == &core::WindowForm ? nullptr : form;
}

std::optional<Found> find(std::string_view name)
{
    if (const core::TimeCodeForm* form = askedForm(name))
        return Found{Name::Form, form};
    const auto known = std::find_if(KnownOptions.begin(), KnownOptions.end(),
                                    [name](const Known& option) { return option.name == name; });
    if (known == KnownOptions.end())
        return std::nullopt;
    return Found{known->option};
}

// A Qt option's value has to be known as one although it is not used here: in "--style fusion",
// "fusion" would otherwise be refused as an unexpected argument.
bool takesValue(Name option) { return option == Name::Fps || option == Name::ToFps || option == Name::QtValue; }

// A usage error quoting what the user wrote, its bytes made printable.
UsageError usage(std::string_view text, std::string_view written = {})
{
    return UsageError{{text, {printableBytes(written)}}};
}

// What the arguments said so far. firstCalcOption is the first option
// given that only --calc and --sum read, as the user wrote it, for the
// message when neither is there.
struct Reading {
    Options options;
    bool help = false, version = false, calc = false, sum = false;
    std::string firstCalcOption;
    std::vector<std::string> positional;
};

// Options that return from the switch may stand without --calc or --sum. Those that break are
// noted below as needing one of the two. An option given twice with different values keeps the
// last.
void take(Reading& reading, const Found& found, std::string_view written, std::string_view value)
{
    Options& options = reading.options;
    switch (found.option) {
    case Name::Help: reading.help = true; return;
    case Name::Version: reading.version = true; return;
    case Name::Calc: reading.calc = true; return;
    case Name::Sum: reading.sum = true; return;
    case Name::QtValue:
    case Name::QtFlag: return;
    case Name::Fps:
        options.frameRate = value;
        options.frameRateGiven = true;
        break;
    case Name::Frames: options.frames = true; break;
    case Name::DropFrame: options.dropFrame = true; break;
    case Name::Ntsc: options.ntsc = true; break;
    case Name::RealTime: options.realTime = true; break;
    case Name::ToFps:
        options.convert = true;
        options.targetFrameRate = value;
        break;
    case Name::ToDropFrame: options.targetDropFrame = true; break;
    case Name::ToNtsc: options.targetNtsc = true; break;
    case Name::Form: options.form = found.form; break;
    }
    // Only the first is kept, so the message names the one the user wrote first.
    if (reading.firstCalcOption.empty())
        reading.firstCalcOption = written;
}

std::variant<Options, UsageError> finish(Reading&& reading)
{
    Options options = std::move(reading.options);
    // Help comes before version, and both before the checks below: "--help --calc --sum" shows the
    // help and no error.
    if (reading.help) {
        options.command = Command::Help;
        return options;
    }
    if (reading.version) {
        options.command = Command::Version;
        return options;
    }
    if (reading.calc && reading.sum)
        return usage(translatable("CommandLine", "--calc e --sum não podem ser usados juntos"));
    // With neither command the window is to open, so options is returned with its command
    // untouched, but only if nothing was given that the window would ignore.
    if (!reading.calc && !reading.sum) {
        if (!reading.firstCalcOption.empty())
            return usage(translatable("CommandLine", "'%1' só pode ser usado com --calc ou --sum"),
                         reading.firstCalcOption);
        if (!reading.positional.empty())
            return usage(translatable("CommandLine", "argumento inesperado '%1'"), reading.positional.front());
        return options;
    }
    // Checked here and not in take, since --to-fps may come after the option that needs it.
    if (options.targetDropFrame && !options.convert)
        return usage(translatable("CommandLine", "--to-drop-frame só pode ser usado com --to-fps"));
    if (options.targetNtsc && !options.convert)
        return usage(translatable("CommandLine", "--to-ntsc só pode ser usado com --to-fps"));
    if (reading.sum) {
        if (!reading.positional.empty())
            return usage(translatable("CommandLine",
                                      "--sum lê seus timecodes da entrada padrão; argumento inesperado '%1'"),
                         reading.positional.front());
        options.command = Command::Sum;
        return options;
    }
    // A chain that ends with an operation is left to CalcChain, which
    // names a word that is not an operation where one goes.
    if (reading.positional.size() < 3)
        return UsageError{{CalcUsage, {}}};
    options.command = Command::Calc;
    options.operands = std::move(reading.positional);
    return options;
}

} // namespace

std::variant<Options, UsageError> parseOptions(const std::vector<std::string_view>& arguments)
{
    Reading reading;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone "-" (the subtraction), a "-" before a digit (a negative
        // duration, as the results are written; no option's name starts
        // with a digit) and anything not led by "-" are arguments.
        const bool negativeNumber = argument.size() >= 2 && argument[1] >= '0' && argument[1] <= '9';
        // The length is tested before front() because an argument may be empty. After "--",
        // everything is positional, a second "--" included.
        if (optionsEnded || argument.size() < 2 || argument.front() != '-' || negativeNumber) {
            reading.positional.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::string_view body = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        // The option as the user wrote it, dashes included but without its value: for "--fps=25"
        // that is 8 - 6 + 3 = 5 characters, "--fps".
        const std::string_view written = argument.substr(0, argument.size() - body.size() + name.size());
        const auto option = find(name);
        if (!option)
            return usage(translatable("CommandLine", "Opção desconhecida '%1'."), written);
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!takesValue(option->option))
                return usage(translatable("CommandLine", "Valor inesperado depois de '%1'."), written);
            // "--fps=" gives an empty value here, which is not the same as a missing one; only the
            // value's absence is an error at this point.
            value = body.substr(equals + 1);
        } else if (takesValue(option->option)) {
            if (i + 1 == arguments.size())
                return usage(translatable("CommandLine", "Falta o valor depois de '%1'."), written);
            // The next argument is taken as the value whatever it looks like, and the step of i
            // keeps the loop from reading it again as an option. In "--fps --calc", "--calc"
            // becomes the frame rate.
            value = arguments[++i];
        }
        take(reading, *option, written, value);
    }
    return finish(std::move(reading));
}

} // namespace tempirel::commandline
