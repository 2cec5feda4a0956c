// The command line's arguments and streams on Linux: as given.

#include "ConsoleSession.h"

namespace tempirel::program {

ConsoleSession::ConsoleSession(int argc, char** argv) : arguments_(argv, argv + argc) { arguments_.push_back(nullptr); }

ConsoleSession::~ConsoleSession() = default;

} // namespace tempirel::program
