#!/usr/bin/env bash
# Runs the unit and end-to-end suites built with AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/build-asan.sh); the end-to-end tests
# load the instrumented bundle, so the framework's VST3 client is checked
# too. Any memory error, leak or undefined behaviour aborts the test it
# happens in, which fails the run. The allocation test is not in this build:
# its malloc hooks cannot live beside the sanitizer's.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"

"$root/scripts/build-asan.sh"
source "$root/scripts/asan-environment.sh"

# Under a virtual screen like the main run, for suites that open windows.
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
