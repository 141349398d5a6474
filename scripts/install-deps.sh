#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is
# missing. Safe to run again: it does nothing when everything is there.
set -euo pipefail

packages=(
    # compilers and build tools
    build-essential cmake pkg-config patch clang libclang-rt-14-dev
    # the symbolizer that puts function names and lines in sanitizer reports
    llvm-14
    # the framework, and the system libraries Debian's copy of it links against
    juce-modules-source
    libasound2-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev
    libfreetype-dev libfontconfig1-dev zlib1g-dev libpng-dev libjpeg-dev
    libflac-dev libvorbis-dev libogg-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # vectorised maths for the audio chain (header-only)
    libxsimd-dev
    # a screen and a font for the editor tests
    xvfb xauth fonts-dejavu-core
    # the Windows module: cross-compiler, zlib for Windows, the sources of
    # libpng and libjpeg (apt-get source), GoogleTest's sources, and Wine
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev googletest wine64
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
