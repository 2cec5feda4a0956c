#pragma once

#include <QStringList>
#include <optional>
#include <ostream>

namespace tempirel::commandline {

// The program's command line, handled before any window or display is
// touched: --help, --version and --calc run here and end the program; with
// no option of ours the window starts.
//
// Gives the exit code when the command line was handled here (0 done, 1 the
// calculation failed, 2 the command line was wrong), or no value when the
// window is to start. `arguments` holds the program name first, as argv does.
std::optional<int> runCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

// The same for the program's own arguments, printing to the standard output
// and error. A plain start, with no argument, makes no stream at all: the
// standard streams' set-up alone would cost the window's start-up half a
// megabyte.
std::optional<int> runCommandLine(int argc, char* argv[]);

// argv as a list, each argument decoded from the locale's encoding.
QStringList argumentList(int argc, char* argv[]);

} // namespace tempirel::commandline
