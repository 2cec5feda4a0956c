// Start-up: the command line, handled without Qt; with no command of its
// own, the window program takes over this process.

#include "CommandLine.h"
#include "WindowProgram.h"

int main(int argc, char* argv[])
{
    using namespace tempirel;
    if (const auto exitCode = commandline::runCommandLine(argc, argv))
        return *exitCode;
    return program::runWindowProgram(argv);
}
