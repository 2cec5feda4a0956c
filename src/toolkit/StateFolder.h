#pragma once

#include <QString>

namespace tempirel::toolkit {

// The folder where the program keeps what it must find again at its next
// start (not settings, nor documents): on Linux $XDG_STATE_HOME/NAME, by
// default ~/.local/state/NAME, NAME the application's name; on Windows the
// user's local application data folder. It may not exist yet.
QString stateFolder();

} // namespace tempirel::toolkit
