#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "InputLines.h"
#include "Output.h"

namespace tempirel::commandline {

// The program's command line, handled before any window or display is
// touched: --help, --version, --calc and --sum run here and end the
// program; with no option of ours the window starts.
//
// Gives the exit code when the command line was handled here (0 done, 1 the
// calculation failed, 2 the command line was wrong), or no value when the
// window is to start. `arguments` are those after the program's name;
// `english` whether the user reads the window's messages in English.
std::optional<int> runCommandLine(const std::vector<std::string_view>& arguments, Output& out, Output& err,
                                  ByteSource& in, bool english);

// The same for the program's own arguments, standard streams and language.
std::optional<int> runCommandLine(int argc, char* argv[]);

} // namespace tempirel::commandline
