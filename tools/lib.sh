# Shared by the project's scripts: installing what is missing, and building.
# Sourced, not run.

TEMPIREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running need on Debian 12: the compiler and build tools,
# Qt 6 Widgets, libjpeg-turbo, and the font the window is laid out with.
TEMPIREL_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libjpeg62-turbo-dev fonts-dejavu-extra
                         libgtest-dev libbenchmark-dev)
# What the tests of the real window add: a virtual X display, a window
# manager on it, and the tools that drive it.
TEMPIREL_TEST_PACKAGES=(xvfb openbox xdotool xclip x11-utils python3)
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
# no root, when all are there.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_tree DIR [cmake options...]: configures DIR once, then builds it.
build_tree() {
    local dir=$1
    shift
    cmake -S "$TEMPIREL_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
