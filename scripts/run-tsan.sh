#!/usr/bin/env bash
# Builds the ThreadSanitizer stress test in build-tsan (clang; the whole
# shared code, framework included, instrumented) and runs it: an audio
# thread renders while the message thread works the presets and the project
# state. Fails on any data race, lock-order inversion or test failure, and on
# a hang, which a deadlock would be.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-tsan"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVELLICOR_TSAN=ON
cmake --build "$build" --target VellicorTsanTests -j "$(nproc)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
export TMPDIR="$scratch/tmp"
mkdir -p "$XDG_CONFIG_HOME" "$TMPDIR"

source "$root/scripts/sanitizer-symbolizer.sh"

# The executable carries the same options but for the symbolizer's path,
# which is the machine's; they are repeated here so that a report can never
# be waved through by a stray TSAN_OPTIONS in the caller's environment.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:exitcode=66:suppressions='$root/tests/tsan/suppressions.txt':external_symbolizer_path=$symbolizer"

timeout 900 "$build/tests/tsan/VellicorTsanTests"
