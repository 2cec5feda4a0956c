/*
 * Replaces this process with the window program, found from this executable's own location; what
 * follows the exec runs only when no replacement happened, and says why.
 */
#include "WindowProgram.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "Message.h"
#include "SystemErrorText.h"
#include "UserLanguage.h"

namespace tempirel::program {

namespace {

std::string windowProgramPath()
{
    char self[PATH_MAX];
    // readlink writes no terminating null, so the string is built from the length it returns.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    const std::string path(self, static_cast<std::size_t>(length));
    // Keeps the folder with its slash: "/usr/bin/tempirel" leaves "/usr/bin/" before the relative
    // path.
    return path.substr(0, path.rfind('/') + 1) + TEMPIREL_WINDOW_PROGRAM;
}

} // namespace

int runWindowProgram(char* argv[])
{
    const std::string path = windowProgramPath();
    if (!path.empty())
        ::execv(path.c_str(), argv);
    // Taken at once, since the calls below may change errno; with an empty path it goes unused.
    const int error = errno;
    // Said as the command line says its messages, in the user's language.
    using commandline::messageText;
    using commandline::translatable;
    const bool english = commandline::userReadsEnglish();
    const std::string reason =
        path.empty()
            ? messageText({translatable("WindowProgram", "o caminho do próprio programa é desconhecido"), {}}, english)
            : commandline::systemErrorText(error, english);
    const std::string line =
        messageText({translatable("WindowProgram", "não foi possível iniciar o programa da janela %1: %2."),
                     {path, reason}},
                    english);
    std::fprintf(stderr, "tempirel: %s\n", line.c_str());
    return 1;
}

} // namespace tempirel::program
