// The command line's arguments and streams on Windows.

#include "ConsoleSession.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

namespace tempirel::program {

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back(); // the terminating null
    return bytes;
}

} // namespace

ConsoleSession::ConsoleSession(int argc, char** argv)
{
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            texts_.push_back(utf8(wide[i]));
        ::LocalFree(wide);
        for (std::string& text : texts_)
            arguments_.push_back(text.data());
    } else {
        arguments_.assign(argv, argv + argc);
    }
    arguments_.push_back(nullptr);

    // The time codes' lines as they are, CR LF or LF; LF written, as on Linux.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Each error line out at once, after the outputs before it, as on Linux.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    // Our texts are UTF-8 (Portuguese accents, the quoted bytes).
    consoleCodePage_ = ::GetConsoleOutputCP();
    if (consoleCodePage_ != 0 && consoleCodePage_ != CP_UTF8)
        ::SetConsoleOutputCP(CP_UTF8);
}

ConsoleSession::~ConsoleSession()
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (consoleCodePage_ != 0 && consoleCodePage_ != CP_UTF8)
        ::SetConsoleOutputCP(consoleCodePage_);
}

} // namespace tempirel::program
