# Sourced by the scripts that run a sanitizer build: finds the llvm-symbolizer
# of the clang that built it, which the sanitizers need to name functions,
# files and lines in their reports. Debian installs it only under a versioned
# name (package llvm-<major>); without it every report is bare addresses.
clang_major="$(clang -dumpversion | cut -d. -f1)"
symbolizer="/usr/lib/llvm-$clang_major/bin/llvm-symbolizer"

if [ ! -x "$symbolizer" ]; then
    echo "$(basename "$0"): $symbolizer is missing (Debian package llvm-$clang_major)," \
         "without which sanitizer reports name no function or line" >&2
    exit 1
fi
