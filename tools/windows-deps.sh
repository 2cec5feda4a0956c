# Builds what the Windows build links, from Debian's own sources, into a
# cache outside the clone: Qt (qtbase), TurboJPEG and GoogleTest for
# x86_64-w64-mingw32. Sourced by tools/windows, not run. The cache's folder
# is named by the versions it was built from and by a hash of this recipe,
# so that it is reused while both match and built afresh when either changes.

WINDOWS_CACHE_ROOT=${TEMPIREL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tempirel-windows}
# At most this many compile jobs: the machine is shared.
WINDOWS_JOBS=${TEMPIREL_WINDOWS_JOBS:-8}

# Adds a deb-src line for the mirror the machine already uses, once, so that
# `apt-get source` finds Debian's sources.
ensure_deb_src() {
    if apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources; then
        return 0
    fi
    local mirror suite
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 2>/dev/null | grep -v security | head -n1)
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    [ -n "$mirror" ] || mirror=http://deb.debian.org/debian/
    echo "Adding Debian's sources ($mirror $suite) to apt"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$mirror" "$suite" | as_root tee /etc/apt/sources.list.d/tempirel-deb-src.sources >/dev/null
    as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
}

# The source version of the installed binary package $1.
source_version() {
    dpkg-query -W -f='${source:Version}' "$1"
}

# Sets WINDOWS_DEPS to the cache folder for the present versions.
windows_deps_dir() {
    local recipe qt jpeg gtest gcc
    recipe=$(cat "${BASH_SOURCE[0]}" "$TEMPIREL_ROOT/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12)
    qt=$(source_version qt6-base-dev)
    jpeg=$(source_version libturbojpeg0-dev)
    gtest=$(source_version googletest)
    gcc=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
    WINDOWS_DEPS="$WINDOWS_CACHE_ROOT/qt-${qt}_turbojpeg-${jpeg}_gtest-${gtest}_mingw-${gcc}_${recipe}"
    WINDOWS_DEPS=${WINDOWS_DEPS//[:+~]/-}
}

# fetch_source PACKAGE VERSION DIR: Debian's source of PACKAGE at VERSION,
# unpacked with Debian's patches into DIR/src.
fetch_source() {
    local package=$1 version=$2 dir=$3
    rm -rf "$dir" && mkdir -p "$dir/download"
    (cd "$dir/download" && apt-get source -qq --download-only "$package=$version" >/dev/null)
    dpkg-source -x "$dir"/download/*.dsc "$dir/src" >/dev/null
}

cross_cmake() {
    cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_DEPS/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release "$@"
}

build_qt() {
    local work=$WINDOWS_DEPS/work/qtbase
    fetch_source qt6-base "$(source_version qt6-base-dev)" "$work"
    # Debian's Qt is the host's tools (moc, rcc, uic); everything Qt would
    # take from the system is bundled instead; the tablet events need a
    # header Debian's source leaves out; the Windows platform plugin needs
    # OpenGL (dynamic: desktop OpenGL or the software one, chosen at run time).
    cross_cmake -S "$work/src" -B "$work/build" \
        -DCMAKE_INSTALL_PREFIX="$WINDOWS_DEPS/qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_freetype=ON -DFEATURE_tabletevent=OFF -DFEATURE_opengl_dynamic=ON \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        >"$work/configure.log"
    cmake --build "$work/build" --parallel "$WINDOWS_JOBS" >"$work/build.log"
    cmake --install "$work/build" >/dev/null
}

build_turbojpeg() {
    local work=$WINDOWS_DEPS/work/libjpeg-turbo
    fetch_source libjpeg-turbo "$(source_version libturbojpeg0-dev)" "$work"
    # Without SIMD: it would need nasm, for the one small picture decoded.
    cross_cmake -S "$work/src" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$WINDOWS_DEPS/turbojpeg" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=ON -DWITH_SIMD=OFF -DWITH_JAVA=OFF \
        >"$work/configure.log"
    cmake --build "$work/build" --parallel "$WINDOWS_JOBS" >"$work/build.log"
    cmake --install "$work/build" >/dev/null
}

build_gtest() {
    local work=$WINDOWS_DEPS/work/googletest
    rm -rf "$work" && mkdir -p "$work"
    # Debian's googletest package is GoogleTest's own source.
    cross_cmake -S /usr/src/googletest -B "$work/build" -DCMAKE_INSTALL_PREFIX="$WINDOWS_DEPS/gtest" \
        -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON >"$work/configure.log"
    cmake --build "$work/build" --parallel "$WINDOWS_JOBS" >"$work/build.log"
    cmake --install "$work/build" >/dev/null
}

# Builds the cache if it is not there yet; WINDOWS_DEPS names it after.
ensure_windows_deps() {
    windows_deps_dir
    if [ -f "$WINDOWS_DEPS/done" ]; then
        return 0
    fi
    echo "Building Qt, TurboJPEG and GoogleTest for Windows into $WINDOWS_DEPS (a few minutes, once)"
    rm -rf "$WINDOWS_DEPS" && mkdir -p "$WINDOWS_DEPS"
    cp "$TEMPIREL_ROOT/cmake/mingw-w64-x86_64.cmake" "$WINDOWS_DEPS/"
    export TEMPIREL_WINDOWS_DEPS=$WINDOWS_DEPS
    build_turbojpeg
    build_gtest
    build_qt
    rm -rf "$WINDOWS_DEPS/work"
    touch "$WINDOWS_DEPS/done"
}
