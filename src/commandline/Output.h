#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tempirel::commandline {

// Where the command line writes: standard output and error, or a string in
// the tests. Plain stdio rather than iostreams: the streams' locale set-up
// alone is a good part of a calculation's start.
class Output {
public:
    virtual void write(std::string_view text) = 0;
    // Each result goes out on its own line as soon as it is known, so that
    // the lines written before a failure are there, as in the window.
    void line(std::string_view text)
    {
        write(text);
        write("\n");
    }
    // Writes out what is held back; tells whether everything written so far
    // reached its file.
    virtual bool flush() { return true; }

protected:
    ~Output() = default;
};

class FileOutput final : public Output {
public:
    explicit FileOutput(std::FILE* file) : file_(file) {}
    void write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), file_); }
    bool flush() override { return std::fflush(file_) == 0 && !std::ferror(file_); }

private:
    std::FILE* file_;
};

class StringOutput final : public Output {
public:
    void write(std::string_view text) override { text_ += text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Standard error as the command line writes it: each line led by the
// program's name and ended with a period, one rule for every message, after
// what standard output holds back has been written out, so that the two read
// in the order of events through one pipe. The output is flushed only here,
// not for each of its lines.
class ErrorOutput {
public:
    ErrorOutput(Output& out, Output& err) : out_(out), err_(err) {}
    void line(std::string_view text)
    {
        out_.flush();
        std::string whole("tempirel: ");
        whole.append(text);
        if (!text.ends_with('.'))
            whole.append(1, '.');
        whole.append(1, '\n');
        err_.write(whole);
    }

private:
    Output& out_;
    Output& err_;
};

} // namespace tempirel::commandline
