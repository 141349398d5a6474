#!/usr/bin/env bash
# Runs a Windows test program under Wine in a fresh, throwaway prefix, with no
# debug output and no Mono or Gecko installer dialog. Windows appear on the
# caller's X display (the test command's virtual screen). The program's exit
# status is the script's.
#
#   run-under-wine.sh <prefix folder> <program.exe> [arguments...]
set -euo pipefail

prefix="$1"
shift

wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver64)"

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
# A 64-bit-only Wine complains about its missing 32-bit half while it sets
# the prefix up; that log is shown only when the set-up fails.
log="$(dirname "$prefix")/wineboot.log"
if ! "$wine" wineboot --init >"$log" 2>&1; then
    cat "$log"
    exit 1
fi

status=0
"$wine" "$@" || status=$?

# Nothing of Wine's may outlive the test.
"$wineserver" -k || true
"$wineserver" -w || true
exit $status
