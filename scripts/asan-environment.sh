# Sourced by the scripts that run the AddressSanitizer build: a scratch
# config folder and temporary folder, removed on exit, so that nothing
# reaches the real ones (the fuzzers make config folders of their own below
# TMPDIR), and sanitizer options that make every report fail the run, but
# for the framework's own leaks at exit listed in tests/asan.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
export TMPDIR="$scratch/tmp"
mkdir -p "$XDG_CONFIG_HOME" "$TMPDIR"

source "$(dirname "${BASH_SOURCE[0]}")/sanitizer-symbolizer.sh"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1:external_symbolizer_path=$symbolizer"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/asan/leak-suppressions.txt"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
