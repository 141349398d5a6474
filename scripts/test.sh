#!/usr/bin/env bash
# Builds everything, the Windows module included, and runs every test: the
# sanitizer runs first, then the unit, end-to-end and editor tests and the
# Windows module's smoke test under Wine, on a virtual screen, so that CTest's
# summary closes the output.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/tests"

"$root/scripts/install-deps.sh"

# No test may touch the real configuration folder.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME"

# The Windows module and its tests, which CTest runs under Wine.
"$root/scripts/build-windows.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELLICOR_BUILD_TESTS=ON \
    -DVELLICOR_WINDOWS_BUILD="$root/build/windows"
cmake --build "$build" -j "$(nproc)"

# Every stage runs, whatever became of its run bit: a stage that is missing
# fails the run instead of dropping out of it.
failed=0
for stage in run-tsan.sh run-asan.sh run-fuzzers.sh; do
    bash "$root/scripts/$stage" || { echo "$stage failed"; failed=1; }
done

xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" || failed=1

exit $failed
