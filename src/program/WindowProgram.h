#pragma once

namespace tempirel::program {

// The window is a program of its own, so that `tempirel` starts a
// command-line calculation without loading Qt. It lies at a fixed place
// relative to `tempirel` itself, the same in a build folder and once
// installed (../libexec/tempirel/tempirel-window), found from the running
// program's own path and never from PATH or the environment.
//
// Replaces this process with the window program, with the same arguments
// (on Windows, which cannot replace a process, starts `tempirel.exe` beside
// this `tempirel.com` and returns its exit code once it ends). Returns
// without the window only when that fails, with the exit code to end with,
// having said why on standard error.
int runWindowProgram(char* argv[]);

} // namespace tempirel::program
