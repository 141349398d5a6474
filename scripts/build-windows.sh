#!/usr/bin/env bash
# Cross-compiles the Windows x64 module and its tests with Debian's
# MinGW-w64, from the same sources and top-level CMakeLists as the Linux
# build. Everything lands below build/windows:
#   deps/           libpng and libjpeg, built for Windows from Debian's own sources
#   cmake/          the CMake build tree (the tests are in tests/windows/)
#   Vellicor.vst3/  the stripped module, laid out as a Windows host installs it
# The module's path is the last line printed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/windows"
deps="$out/deps"
prefix="$deps/prefix"
toolchain="$root/cmake/MinGW-w64-x86_64.cmake"
jobs="$(nproc)"

stop() {
    echo "build-windows.sh: $1" >&2
    exit 1
}

"$root/scripts/install-deps.sh"

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

# apt-get source needs a deb-src line for bookworm; add one the first time.
ensure_debian_sources() {
    if apt-cache showsrc libpng1.6 2>/dev/null | grep -q '^Package:'; then
        return
    fi

    local list=/etc/apt/sources.list.d/vellicor-bookworm-src.sources
    if [ ! -f "$list" ]; then
        printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
            "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
            | $sudo tee "$list" >/dev/null
    fi
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
}

# The framework's image code needs libpng and libjpeg, which Debian ships for
# Linux only: build static, SIMD-free Windows copies from Debian's sources.
build_image_libraries() {
    if [ -f "$prefix/lib/libpng16.a" ] && [ -f "$prefix/lib/libjpeg.a" ] && [ -f "$prefix/include/jpegint.h" ]; then
        return
    fi

    ensure_debian_sources
    rm -rf "$deps"
    mkdir -p "$deps/src"
    (cd "$deps/src" && apt-get -o DPkg::Lock::Timeout=900 source -qq libpng1.6/bookworm libjpeg-turbo/bookworm >/dev/null)

    local jpeg_source=("$deps"/src/libjpeg-turbo-*/) png_source=("$deps"/src/libpng1.6-*/)
    local common=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")

    cmake -S "${jpeg_source[0]}" -B "$deps/libjpeg" "${common[@]}" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF >/dev/null
    cmake --build "$deps/libjpeg" -j "$jobs" >/dev/null
    cmake --install "$deps/libjpeg" >/dev/null
    # The framework reads libjpeg's internals, and declares boolean itself
    # inside the namespace it includes jpeglib.h into, after windows.h has
    # defined it globally: the header must define it there unconditionally.
    cp "${jpeg_source[0]}jpegint.h" "$prefix/include/"
    sed -i -e '/^#ifndef __RPCNDR_H__/,/^#endif/{/^#ifndef/d;/^#endif/d}' "$prefix/include/jconfig.h"

    cmake -S "${png_source[0]}" -B "$deps/libpng" "${common[@]}" \
        -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
        -DZLIB_USE_STATIC_LIBS=ON >/dev/null
    cmake --build "$deps/libpng" -j "$jobs" >/dev/null
    cmake --install "$deps/libpng" >/dev/null
}

build_image_libraries

# xsimd (SIMD maths, header-only) lives in Debian's /usr/include, which must
# stay off the cross-compiler's path since its C library headers are Linux's:
# it is put beside the Windows libraries, so the same #include works in both
# builds.
if [ ! -d /usr/include/xsimd ]; then
    stop "xsimd's headers are missing: /usr/include/xsimd (Debian package libxsimd-dev)"
fi
ln -sfn /usr/include/xsimd "$prefix/include/xsimd"

juce_config="$(dpkg -L juce-modules-source 2>/dev/null | grep '/JUCEConfig.cmake$' || true)"
if [ -z "$juce_config" ]; then
    stop "the framework's CMake package is missing: JUCEConfig.cmake (Debian package juce-modules-source)"
fi
juce_dir="$(dirname "$juce_config")"

cmake -S "$root" -B "$out/cmake" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DJUCE_DIR="$juce_dir" \
    -DCMAKE_PREFIX_PATH="$prefix" \
    -DVELLICOR_BUILD_TESTS=ON
cmake --build "$out/cmake" --target Vellicor_VST3 VellicorWindowsSmokeTest VellicorWindowsPlatformTest -j "$jobs"

bundle="$out/Vellicor.vst3"
rm -rf "$bundle"
cp -R "$out/cmake/Vellicor_artefacts/Release/VST3/Vellicor.vst3" "$bundle"
module="$bundle/Contents/x86_64-win/Vellicor.vst3"
x86_64-w64-mingw32-strip --strip-unneeded "$module"
echo "$module"
