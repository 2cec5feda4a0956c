#pragma once

#include <string>
#include <vector>

namespace tempirel::program {

// The command line's arguments and standard streams as `--calc` and `--sum`
// read and write them, for as long as the object lives. On Linux they are
// what the process was given. On Windows the arguments come from the wide
// command line, in UTF-8 whatever the code page; the streams pass their
// bytes through unchanged (no CR added, no Ctrl+Z taken for the end); and a
// console shows UTF-8 until the program ends, when its own code page is
// given back.
class ConsoleSession {
public:
    ConsoleSession(int argc, char** argv);
    ~ConsoleSession();

    int argc() const { return static_cast<int>(arguments_.size()) - 1; }
    char** argv() { return arguments_.data(); }

    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

private:
    std::vector<std::string> texts_;
    std::vector<char*> arguments_; // texts_' or the process's, then a null
    // The console's own code page, given back at the end (Windows only).
    [[maybe_unused]] unsigned int consoleCodePage_ = 0;
};

} // namespace tempirel::program
