#!/usr/bin/env bash
# Builds everything the AddressSanitizer + UndefinedBehaviorSanitizer runs
# need in build-asan (clang): the unit and end-to-end tests, the bundle they
# load and the fuzz targets, all of it, the framework included, instrumented
# (cmake/VellicorSanitizers.cmake). Shared by run-asan.sh and run-fuzzers.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVELLICOR_BUILD_TESTS=ON -DVELLICOR_ASAN=ON
cmake --build "$build" -j "$(nproc)"
