// On Windows a console program cannot become a windowed one: `tempirel.com`
// starts the window program `tempirel.exe` beside it with the same command
// line, and waits for it, so that a console or a script sees the window's
// end and exit code as on Linux.

#include "WindowProgram.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace tempirel::program {

namespace {

// The command line after the program's own name, as Windows splits it: a
// quoted name ends at the closing quote, a plain one at the first blank.
const wchar_t* argumentsAfterName(const wchar_t* line)
{
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    return line;
}

std::wstring windowProgramPath()
{
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (length == 0)
            return {};
        if (length < self.size()) {
            self.resize(length);
            break;
        }
        self.resize(self.size() * 2);
    }
    const std::size_t slash = self.find_last_of(L"\\/");
    return self.substr(0, slash + 1) + L"" TEMPIREL_WINDOW_PROGRAM;
}

} // namespace

int runWindowProgram(char*[])
{
    const std::wstring path = windowProgramPath();
    std::wstring commandLine = L"\"" + path + L"\"" + argumentsAfterName(::GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (path.empty() || !::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                          nullptr, &startup, &process)) {
        std::fprintf(stderr, "tempirel: cannot start the window program %ls: Windows error %lu\n", path.c_str(),
                     static_cast<unsigned long>(::GetLastError()));
        return 1;
    }
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

} // namespace tempirel::program
