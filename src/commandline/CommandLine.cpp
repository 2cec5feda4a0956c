#include "CommandLine.h"

#include <QCommandLineParser>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <cstdint>
#include <string>
#include <streambuf>
#include <string_view>
#include <utility>

#include "CalcCommand.h"
#include "Errors.h"
#include "MaskEditModel.h"
#include "MessageDialog.h"
#include "ReportText.h"
#include "Translation.h"
#include "Utf8Chars.h"
#include "VersionRecord.h"

namespace tempirel::commandline {

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

constexpr std::string_view HelpText =
    "Usage: tempirel [OPTION]\n"
    "       tempirel --calc TIMECODE1 OP TIMECODE2 [--fps RATE] [--frames]\n"
    "\n"
    "A calculator for the time codes of video and audio work, HH:MM'SS\"FF at an\n"
    "integer frame rate. With no option it opens its window.\n"
    "\n"
    "Options:\n"
    "  -h, --help       show this help and exit\n"
    "  -v, --version    show the version and exit\n"
    "  --calc           calculate TIMECODE1 OP TIMECODE2 with no window, print the\n"
    "                   result time code and exit\n"
    "  --fps RATE       the frame rate for --calc, as the window reads it (default 30)\n"
    "  --frames         with --calc, print the four outputs one per line: the frame\n"
    "                   counts of both time codes, the result time code, and its\n"
    "                   frame count\n"
    "\n"
    "A time code is written as the window writes it, HH:MM'SS\"FF, or as the\n"
    "fields paste it: 01:02:03:04, 01;02;03;04, 01.02.03.04 or 01020304.\n"
    "OP is one of + - x / (* also multiplies; quote it for the shell).\n"
    "A two-digit piece that is not a number is reported on standard error and\n"
    "read as 0, as in the window.\n"
    "\n"
    "Exit status: 0 done; 1 the calculation failed (a frame rate that is not an\n"
    "integer, a division by zero, an integer overflow); 2 the command line was\n"
    "wrong.\n"
    "\n"
    "Examples:\n"
    "  tempirel --calc 00:01:00:00 + 00:00:30:00\n"
    "  tempirel --calc \"01:02'03\\\"04\" x 00:00:00:02 --fps 25 --frames\n";

// The window's messages, written to standard error; the run goes on.
class StderrMessages final : public base::MessageDialog {
public:
    explicit StderrMessages(std::ostream& err) : err_(err) {}
    void showMessage(std::string_view text) override { err_ << text << '\n' << std::flush; }

private:
    std::ostream& err_;
};

class ArgumentSource final : public core::CalcSource {
public:
    ArgumentSource(std::string frameRate, std::string first, std::string second, std::int32_t operation)
        : frameRate_(std::move(frameRate)), first_(std::move(first)), second_(std::move(second)), operation_(operation)
    {}
    std::string_view frameRateText() override { return frameRate_; }
    std::string_view firstTimeCodeText() override { return first_; }
    std::string_view secondTimeCodeText() override { return second_; }
    std::int32_t operation() override { return operation_; }

private:
    std::string frameRate_, first_, second_;
    std::int32_t operation_;
};

// Each output on its own line as it is written, so that the outputs written
// before a failure are there, as in the window. Without --frames only the
// result time code.
class StdoutSink final : public core::CalcSink {
public:
    StdoutSink(std::ostream& out, bool allOutputs) : out_(out), allOutputs_(allOutputs) {}
    void setFirstFrames(std::string_view text) override { line(text, allOutputs_); }
    void setSecondFrames(std::string_view text) override { line(text, allOutputs_); }
    void setResultTimeCode(const core::TTimeCode&, std::string_view text) override { line(text, true); }
    void setResultFrames(std::string_view text) override { line(text, allOutputs_); }

private:
    void line(std::string_view text, bool shown)
    {
        if (shown)
            out_ << text << '\n' << std::flush;
    }

    std::ostream& out_;
    bool allOutputs_;
};

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += core::utf8CharLength(text, pos))
        ++count;
    return count;
}

// The text that the window's field would hold: a pasted form becomes
// "HH:MM'SS\"FF"; any other text of eleven characters is read as the window
// reads its field, by position. Anything else is no time code.
std::optional<std::string> windowTimeCode(const std::string& argument)
{
    if (field::MaskEditModel field; field.paste(argument))
        return field.readText();
    if (characterCount(argument) == field::MaskEditModel::Length)
        return argument;
    return std::nullopt;
}

std::optional<std::int32_t> operationOf(const QString& text)
{
    if (text == u"+")
        return core::OpAdd;
    if (text == u"-")
        return core::OpSubtract;
    if (text == u"x" || text == u"X" || text == u"*")
        return core::OpMultiply;
    if (text == u"/")
        return core::OpDivide;
    return std::nullopt;
}

int usageError(std::ostream& err, std::string_view message)
{
    err << "tempirel: " << message << "\nTry 'tempirel --help' for more information.\n";
    return ExitUsage;
}

int calculate(const QStringList& operands, const QString& frameRate, bool allOutputs, std::ostream& out,
              std::ostream& err)
{
    if (operands.size() != 3)
        return usageError(err, "--calc takes three arguments: TIMECODE1 OP TIMECODE2");
    const std::string first = operands[0].toStdString();
    const std::string second = operands[2].toStdString();
    const auto firstText = windowTimeCode(first);
    if (!firstText)
        return usageError(err, "'" + first + "' is not a time code");
    const auto operation = operationOf(operands[1]);
    if (!operation)
        return usageError(err,
                          QStringLiteral("'%1' is not an operation: use + - x or /").arg(operands[1]).toStdString());
    const auto secondText = windowTimeCode(second);
    if (!secondText)
        return usageError(err, "'" + second + "' is not a time code");

    ArgumentSource source(frameRate.toStdString(), *firstText, *secondText, *operation);
    StdoutSink sink(out, allOutputs);
    // The window's message in the user's language, as the window would show
    // it; the error texts are the runtime's, in English.
    StderrMessages stderrMessages(err);
    QTranslator translator;
    const bool translated = translation::loadTranslation(translator);
    translation::TranslatedMessages messages(stderrMessages, translated ? &translator : nullptr);
    try {
        core::calcExecute(source, sink, messages);
    } catch (const base::Exception& error) {
        err << base::reportText(error.message()) << '\n';
        return ExitFailure;
    }
    return 0;
}

// Qt's own options, taken by QApplication when the window starts; accepted
// here so that they still work, and not shown in the help.
void addQtOptions(QCommandLineParser& parser)
{
    static constexpr std::array WithValue{"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "title",
                                          "display",
                                          "name",
                                          "style",
                                          "stylesheet",
                                          "session",
                                          "qmljsdebugger"};
    static constexpr std::array Flags{"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : WithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : Flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

std::optional<int> runCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption calc(QStringLiteral("calc"));
    const QCommandLineOption fps(QStringLiteral("fps"), QString(), QStringLiteral("RATE"), QStringLiteral("30"));
    const QCommandLineOption frames(QStringLiteral("frames"));
    parser.addOptions({help, version, calc, fps, frames});
    addQtOptions(parser);

    if (!parser.parse(arguments))
        return usageError(err, parser.errorText().toStdString());
    if (parser.isSet(help)) {
        out << HelpText;
        return 0;
    }
    if (parser.isSet(version)) {
        out << TempirelVersion.ProductName << ' ' << TempirelVersion.FileVersion << '\n';
        return 0;
    }
    if (parser.isSet(calc))
        return calculate(parser.positionalArguments(), parser.value(fps), parser.isSet(frames), out, err);
    if (parser.isSet(fps) || parser.isSet(frames))
        return usageError(err, "--fps and --frames go with --calc");
    if (!parser.positionalArguments().isEmpty())
        return usageError(err, "unexpected argument '" + parser.positionalArguments().constFirst().toStdString() + "'");
    return std::nullopt;
}

namespace {

// An output stream over a C stdio file, written through at once.
class StdioBuffer final : public std::streambuf {
public:
    explicit StdioBuffer(std::FILE* file) : file_(file) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(traits_type::to_char_type(c), file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<std::size_t>(count), file_));
    }
    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

private:
    std::FILE* file_;
};

} // namespace

std::optional<int> runCommandLine(int argc, char* argv[])
{
    if (argc <= 1)
        return std::nullopt;
    StdioBuffer outBuffer(stdout), errBuffer(stderr);
    std::ostream out(&outBuffer), err(&errBuffer);
    return runCommandLine(argumentList(argc, argv), out, err);
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList list;
    list.reserve(argc);
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

} // namespace tempirel::commandline
