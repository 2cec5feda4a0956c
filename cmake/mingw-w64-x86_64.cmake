# Cross-building for 64-bit Windows with Debian's MinGW-w64, the compilers
# with POSIX threads (std::thread and the C++ runtime's locks; Qt needs them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Libraries and headers are the target's only: MinGW's own, and those built
# for Windows into the folder TEMPIREL_WINDOWS_DEPS names (an environment
# variable, so that CMake's test builds see it too). Tools (moc, lrelease)
# are the build machine's; packages are looked for in both, for Qt's host
# tools.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $ENV{TEMPIREL_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
