// The command line's parts that need no process: the option reader's rules,
// the input's lines across the reading buffer, --sum's line rules and the
// language choice.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "InputLines.h"
#include "Options.h"
#include "Sum.h"
#include "CalcTape.h"
#include "FirstLineAhead.h"
#include "UserLanguage.h"

using namespace tempirel::commandline;

namespace {

// The list is taken by value so that a row can be written as a braced list. The views in it point
// into the caller's text, here string literals, so copying or moving the list leaves them valid.
std::variant<Options, UsageError> parse(std::vector<std::string_view> arguments) { return parseOptions(arguments); }

// Gives the message of a refused command line, or "(no error)" for an accepted one. No row expects
// that text, so a line wrongly accepted fails with a readable difference instead of a thrown
// std::get.
std::string usage(std::vector<std::string_view> arguments)
{
    const auto parsed = parse(std::move(arguments));
    const auto* error = std::get_if<UsageError>(&parsed);
    return error ? messageText(error->message, true) : "(no error)";
}

} // namespace

TEST(Options, FormsOfOptionsAndValues)
{
    // One line mixes the spellings that must mean the same: one dash or two, and a value after "="
    // or as the next argument. A lone "-" is an operand, and "-platform" takes "offscreen" with
    // it, so neither word may turn up among the operands.
    const auto parsed =
        parse({"-calc", "00:00:01:00", "-", "00:00:00:01", "--fps=25", "-to-fps", "30", "--to-drop-frame", "--frames",
               "-platform", "offscreen", "--real-time", "--ntsc", "-editing-form"});
    // This has to be an ASSERT: std::get below throws when the variant holds a UsageError.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.command, Command::Calc);
    EXPECT_EQ(options.operands, (std::vector<std::string>{"00:00:01:00", "-", "00:00:00:01"}));
    EXPECT_EQ(options.frameRate, "25");
    EXPECT_TRUE(options.convert);
    EXPECT_EQ(options.targetFrameRate, "30");
    // The form is compared by address, so the parser must hand out the shared EditingForm object
    // itself and not an equal copy.
    EXPECT_TRUE(options.targetDropFrame && options.frames && options.realTime && options.ntsc &&
                options.form == &tempirel::core::EditingForm);
    // "--to-drop-frame" may set only the target's flag and "--ntsc" only the source's; a mix-up of
    // the two sides would show here.
    EXPECT_FALSE(options.dropFrame || options.targetNtsc);

    // "--" ends the options; a value may be empty or look like an option.
    const auto ended = parse({"--calc", "--fps", "", "--", "--frames", "+", "00:00:00:01"});
    ASSERT_TRUE(std::holds_alternative<Options>(ended));
    // The "--" itself is dropped: the first operand is the "--frames" after it, kept as plain
    // text.
    EXPECT_EQ(std::get<Options>(ended).operands.front(), "--frames");
    // An empty argument after "--fps" counts as a value given, unlike the missing value that
    // UsageErrors expects when the line ends there.
    EXPECT_EQ(std::get<Options>(ended).frameRate, "");
    EXPECT_EQ(std::get<Options>(ended).form, nullptr);
}

// Each row pairs a command line with the command it must select. Arguments meant for Qt, such as
// "-platform offscreen" and "-reverse", leave the choice at the window, just as an empty line
// does.
TEST(Options, CommandsAndTheWindow)
{
    // clang-format off
    const std::vector<std::pair<std::vector<std::string_view>, Command>> rows{
        {{}, Command::Window},
        {{"-platform", "offscreen", "-reverse"}, Command::Window},
        {{"--sum", "--drop-frame"}, Command::Sum},
        {{"--calc", "a", "+", "b", "-h"}, Command::Help},    // help wins over everything
        {{"--sum", "--version"}, Command::Version},
        {{"-?"}, Command::Help},
    };
    // clang-format on
    for (const auto& [arguments, command] : rows) {
        const auto parsed = parse(arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << usage(arguments);
        EXPECT_EQ(std::get<Options>(parsed).command, command) << arguments.size();
    }
}

// An unknown option is reported even when "--help" follows, so help wins only on a line whose
// options are known. Options are quoted as typed, without a value after "=": "-x=1" is named '-x'.
// Bytes outside printable ASCII come out as \x escapes. The literal with \xa1 is split before the
// "d", since a hex escape would otherwise swallow that letter as another digit.
TEST(Options, UsageErrors)
{
    // clang-format off
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> rows{
        {{"--bogus"}, "Unknown option '--bogus'."},
        {{"-x=1"}, "Unknown option '-x'."},
        {{"--b\xc3\xa1" "d\x1b"}, "Unknown option '--b\\xc3\\xa1d\\x1b'."},
        {{"--calc", "--fps"}, "Missing value after '--fps'."},
        {{"--sum", "-to-fps"}, "Missing value after '-to-fps'."},
        {{"--sum", "--ntsc=1"}, "Unexpected value after '--ntsc'."},
        {{"--real-time"}, "'--real-time' goes with --calc or --sum"},
        {{"--to-fps", "25", "--fps", "30"}, "'--to-fps' goes with --calc or --sum"},
        {{"file.txt"}, "unexpected argument 'file.txt'"},
        {{"-00:00:01:00"}, "unexpected argument '-00:00:01:00'"},
        {{"--calc", "--sum"}, "--calc and --sum do not go together"},
        {{"--sum", "-"}, "--sum reads its time codes from standard input; unexpected argument '-'"},
        {{"--sum", "--to-drop-frame"}, "--to-drop-frame goes with --to-fps"},
        {{"--calc", "a", "+", "b", "--to-ntsc"}, "--to-ntsc goes with --to-fps"},
        {{"--calc"}, "--calc takes TIMECODE OP TIMECODE [OP TIMECODE]..."},
        {{"--calc", "a"}, "--calc takes TIMECODE OP TIMECODE [OP TIMECODE]..."},
        {{"--bogus", "--help"}, "Unknown option '--bogus'."},
    };
    // clang-format on
    for (const auto& [arguments, message] : rows)
        EXPECT_EQ(usage(arguments), message);
}

namespace {

using Lines = std::vector<std::string>;

// Reads a whole text from memory into its lines. It also serves as the reference for the header
// test, which compares lines read ahead with what this gives.
Lines allLines(std::string_view input)
{
    StringSource source(input);
    InputLines lines(source);
    Lines read;
    while (const auto line = lines.next())
        read.emplace_back(*line);
    // The final call of next(), which finds no line, must not raise the count.
    EXPECT_EQ(lines.number(), read.size());
    return read;
}

} // namespace

TEST(InputLines, EndsOfLines)
{
    EXPECT_EQ(allLines(""), Lines{});
    EXPECT_EQ(allLines("\n"), Lines{""});
    EXPECT_EQ(allLines("a\r\nb\n\r\nc"), (Lines{"a", "b", "", "c"}));
    EXPECT_EQ(allLines("a\rb\r"), Lines{"a\rb"}); // only a CR before the LF, or at the very end, ends a line
    // The CR before the LF is not counted in the length: 1024 characters and CR LF still pass,
    // while 1025 characters are refused in the next test.
    EXPECT_EQ(allLines(std::string(1024, 'x') + "\r\n"), Lines{std::string(1024, 'x')});
}

// Lines that straddle the reading buffer's end come out whole, and a line's
// length limit holds wherever it falls.
TEST(InputLines, AcrossTheBuffer)
{
    std::string input;
    Lines expected;
    // Line i has i characters, and every third line, from the first on, ends in CR LF. The input
    // passes 300000 bytes after 774 lines, the last of them 773 characters long, so ends of lines
    // fall at steadily shifting offsets.
    for (int i = 0; input.size() < 300000; ++i) {
        expected.push_back(std::string(static_cast<std::size_t>(i % 1000), 'a' + static_cast<char>(i % 26)));
        input += expected.back() + (i % 3 ? "\n" : "\r\n");
    }
    EXPECT_EQ(allLines(input), expected);

    for (const std::size_t at : {std::size_t{0}, std::size_t{65000}, std::size_t{65535}, std::size_t{200000}}) {
        // Each LF is an empty line of one byte, so `at` is both the long line's byte offset and
        // the number of lines before it.
        std::string withLong(at, '\n');
        withLong += std::string(1025, '0') + "\n";
        StringSource source(withLong);
        InputLines lines(source);
        EXPECT_THROW(
            {
                while (lines.next()) {}
            },
            LineTooLong)
            << at;
        // The refused line is counted too: with `at` 0 the number is 1.
        EXPECT_EQ(lines.number(), at + 1);
    }
}

// A pipe that gives a byte a read, as a slow writer may.
class ByteAtATime final : public ByteSource {
public:
    // Only a view is kept, so the text must outlive the source.
    explicit ByteAtATime(std::string_view text) : text_(text) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        // A return of 0 means the end of the input; otherwise exactly one byte is given, however
        // large the buffer.
        if (text_.empty() || size == 0)
            return 0;
        *buffer = text_.front();
        text_.remove_prefix(1);
        return 1;
    }

private:
    std::string_view text_;
};

// The first line read ahead is the tape file's header, and every byte still
// reaches the lines' reader, in order, however the input comes.
TEST(TapeFileHeader, ReadAheadAndGivenAgain)
{
    // Longer than the 128 characters firstLine() gives back, so its row shows the preview cut
    // short while the lines' reader still receives all 300.
    const std::string longLine(300, '0');
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, std::optional<std::pair<int, bool>>>> rows{
        {"# tempirel --sum --fps 30 --drop-frame\n00:00:10;00\n", "# tempirel --sum --fps 30 --drop-frame", std::pair{30, true}},
        {"\xef\xbb\xbf# tempirel --sum --fps 24\r\n00:00:01:00", "# tempirel --sum --fps 24", std::pair{24, false}},
        {"# tempirel --sum --fps 2147483647", "# tempirel --sum --fps 2147483647", std::pair{2147483647, false}},
        {"# tempirel --sum --fps 60 --drop-frame \n", "# tempirel --sum --fps 60 --drop-frame ", std::nullopt},
        {"# tempirel --sum --fps 24 --drop-frame\n", "# tempirel --sum --fps 24 --drop-frame", std::nullopt},
        {"# tempirel --sum --fps\n", "# tempirel --sum --fps", std::nullopt},
        {"00:00:01:00\n", "00:00:01:00", std::nullopt},
        {longLine + "\n00:00:01:00\n", std::string(128, '0'), std::nullopt},
        {"", "", std::nullopt},
    };
    // clang-format on
    for (const auto& [input, first, header] : rows) {
        // With one byte a read, the first line can only be put together over many reads.
        ByteAtATime source(input);
        FirstLineAhead ahead(source);
        EXPECT_EQ(ahead.firstLine(), first) << input;
        const auto read = tempirel::core::readSavedTapeHeader(ahead.firstLine());
        EXPECT_EQ(read.has_value(), header.has_value()) << input;
        // EXPECT does not stop the test, so both optionals are checked before they are
        // dereferenced.
        if (read && header) {
            EXPECT_EQ(read->rate, header->first) << input;
            EXPECT_EQ(read->dropFrame, header->second) << input;
        }
        // The reader starts on `ahead` only after firstLine() has consumed bytes of the source, so
        // those bytes must be given again before the rest.
        InputLines lines(ahead);
        Lines given;
        while (const auto line = lines.next())
            given.emplace_back(*line);
        // The expected lines come from reading the same text directly; a byte lost, doubled or
        // reordered by the reading ahead makes the two differ.
        EXPECT_EQ(given, allLines(input)) << input;
    }
}

// The separators may vary or be absent altogether without changing the label, but each field needs
// exactly two ASCII digits. Blanks around a time code are allowed, a note after it is not.
TEST(SumLine, WhatALineHolds)
{
    using tempirel::core::TTimeCode;
    // clang-format off
    const std::vector<std::tuple<std::string_view, SumLine::Kind, TTimeCode>> rows{
        {"", SumLine::Skipped, {}},
        {" \t ", SumLine::Skipped, {}},
        {"\v\f", SumLine::Skipped, {}}, // a blank on a line of its own as around a time code
        {"# 01:00:00:00", SumLine::Skipped, {}},
        {"   #", SumLine::Skipped, {}},
        {"01:02:03:04", SumLine::TimeCode, {1, 2, 3, 4}},
        {"\t01:02:03;04  ", SumLine::TimeCode, {1, 2, 3, 4}},
        {"\v01:02:03:04\f", SumLine::TimeCode, {1, 2, 3, 4}},
        {"01.02.03.04", SumLine::TimeCode, {1, 2, 3, 4}},
        {"01020304", SumLine::TimeCode, {1, 2, 3, 4}},
        {"01:02'03\"04", SumLine::TimeCode, {1, 2, 3, 4}},
        {"99:59:59:29", SumLine::TimeCode, {99, 59, 59, 29}},
        {"01:02:03:04 # a note", SumLine::NotATimeCode, {}},
        {"1:02:03:04", SumLine::NotATimeCode, {}},
        {"01:02:03:045", SumLine::NotATimeCode, {}},
        {"01::02:03:04", SumLine::NotATimeCode, {}},
        {"12:34'__\"__", SumLine::NotATimeCode, {}},   // a field's partly empty text
        {"01_02_03_04", SumLine::NotATimeCode, {}},
        {"-01;02;03;04", SumLine::NotATimeCode, {}},
        {"０1:02:03:04", SumLine::NotATimeCode, {}},
    };
    // clang-format on
    for (const auto& [line, kind, label] : rows) {
        const SumLine read = readSumLine(line);
        EXPECT_EQ(read.kind, kind) << line;
        // For the other kinds the row's label is only a filler, so it is not compared.
        if (kind == SumLine::TimeCode) {
            EXPECT_EQ(read.label, label) << line;
        }
    }
}

// LC_ALL goes before LC_MESSAGES, and that before LANG; an empty variable counts as unset. A
// filled LANGUAGE list decides over LANG: "de:fr" gives no English even with LANG set to en_US.
TEST(UserLanguage, AsTheWindowChoosesIt)
{
    using Environment = std::map<std::string, std::string>;
    // clang-format off
    const std::vector<std::pair<Environment, bool>> rows{
        {{}, false},
        {{{"LANG", "en_US.UTF-8"}}, true},
        {{{"LANG", "en"}}, true},
        {{{"LANG", "pt_BR.UTF-8"}}, false},
        {{{"LANG", "C.UTF-8"}}, false},
        {{{"LANG", "eng"}}, false},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, false},
        {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "pt_BR.UTF-8"}}, true},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_GB.UTF-8"}}, true},
        {{{"LANGUAGE", "pt_BR:en"}, {"LANG", "pt_BR.UTF-8"}}, true}, // Portuguese has no translation: the next one
        {{{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, false},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, true},
    };
    // clang-format on
    for (const auto& [row, english] : rows) {
        const Environment& variables = row; // clang 14 cannot capture a structured binding
        // Stands in for getenv: null for an unset variable, a pointer to an empty string for an
        // empty one. The pointers lead into the row's map, which outlives the call.
        const auto environment = [&variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(userReadsEnglish(environment), english) << testing::PrintToString(variables);
    }
}
