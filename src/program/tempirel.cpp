// Start-up: the command line, handled without Qt; with no command of its
// own, the window program takes over.

#include "CommandLine.h"
#include "ConsoleSession.h"
#include "WindowProgram.h"

int main(int argc, char* argv[])
{
    using namespace tempirel;
    program::ConsoleSession console(argc, argv);
    if (const auto exitCode = commandline::runCommandLine(console.argc(), console.argv()))
        return *exitCode;
    return program::runWindowProgram(console.argv());
}
