#include "WindowProgram.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace tempirel::program {

namespace {

std::string windowProgramPath()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    const std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + TEMPIREL_WINDOW_PROGRAM;
}

} // namespace

int runWindowProgram(char* argv[])
{
    const std::string path = windowProgramPath();
    if (!path.empty())
        ::execv(path.c_str(), argv);
    std::fprintf(stderr, "tempirel: cannot start the window program %s: %s\n", path.c_str(),
                 path.empty() ? "the program's own path is unknown" : std::strerror(errno));
    return 1;
}

} // namespace tempirel::program
