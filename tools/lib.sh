# Shared by the project's scripts: installing what is missing, and building.
# Sourced, not run.

TEMPIREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running need on Debian 12: the compiler and build tools,
# Qt 6 Widgets, Qt's translation tools (the English texts), libjpeg-turbo's
# TurboJPEG, the font the window is laid out with, the narrow face that draws
# the time codes at their height (fonts-liberation), Qt's own Portuguese menus
# and buttons (qt6-translations-l10n), and the X client library that reads
# the window manager's frame (libxcb1-dev); and what `cpack -G DEB` works out
# the package's Depends with (file, and dpkg-shlibdeps from dpkg-dev).
TEMPIREL_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
                         libturbojpeg0-dev fonts-dejavu-extra fonts-liberation qt6-translations-l10n libxcb1-dev
                         file dpkg-dev)
# What the tests and the benchmarks add: their frameworks; a virtual X
# display, a window manager (without one X gives no window the focus back
# after a dialog, and windows have no frame) and the tools that drive them
# (the real window); a session bus, the accessibility bus and Python's
# AT-SPI client (the screen reader's view); a Wayland compositor with
# Xwayland and Qt's Wayland plugin (the window in a Wayland session); the
# validators of the desktop entry and the AppStream data, man and the
# Portuguese locale's source that the install test makes a locale of, and
# what builds and checks the Debian package (the install tests); bash-completion,
# whose helpers the completion test sources.
TEMPIREL_TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb openbox xdotool xclip x11-utils python3
                        dbus-daemon at-spi2-core python3-pyatspi weston xwayland qt6-wayland
                        desktop-file-utils appstream man-db locales dpkg-dev lintian bash-completion
                        # The screen reader test: Orca speaking through speech-dispatcher's dummy module.
                        orca speech-dispatcher
                        # The format check (tools/check-format), clang-format 14 as .clang-format expects.
                        clang-format)
# What the Windows build adds (tools/windows): Debian's MinGW-w64 with POSIX
# threads, Wine to run the tests, NSIS for the installer, the tools that
# fetch and unpack Debian's sources of Qt and libjpeg-turbo, GoogleTest's
# sources, Wine's own fonts (its MS Sans Serif, the layout's font), the
# locales' sources (Wine takes the display language from a known locale),
# and the virtual display and X tools of the window's test.
TEMPIREL_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                           wine wine64 fonts-wine nsis dpkg-dev googletest locales xvfb openbox xdotool xclip python3)
# What the sanitizer and fuzzing runs add.
TEMPIREL_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Installing packages needs root: run this as root or install sudo." >&2
        return 1
    fi
}

# Installs the packages that are not installed yet; does nothing, and needs
# no root, when all are there. What it and apt say goes to standard error, so
# that standard output stays the program's (tools/run).
ensure_packages() {
    _ensure_packages "$@" >&2
}

_ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    # Another install may hold dpkg's lock (a second clone building at the same time): wait for it.
    as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "${missing[@]}"
}

# build_tree DIR [cmake options...]: configures DIR once, then builds it;
# what cmake and ninja print goes to standard error.
build_tree() {
    local dir=$1
    shift
    cmake -S "$TEMPIREL_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" >&2
}
