#!/usr/bin/env bash
# Runs a Windows test program under Wine, headless but for the caller's X
# display (the test command's virtual screen): a fresh, throwaway Wine prefix,
# no debug output, no Mono or Gecko installer dialog, no desktop menu entries,
# and whatever Wine and the libraries below it keep for the user (caches,
# desktop files) in the given folder too. The program's exit status is the
# script's.
#
#   run-under-wine.sh <scratch folder> <program.exe> [arguments...]
set -euo pipefail

scratch="$1"
shift

wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver64)"

rm -rf "$scratch"
mkdir -p "$scratch/cache" "$scratch/config" "$scratch/data"

export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export XDG_CACHE_HOME="$scratch/cache" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"

# A 64-bit-only Wine complains about its missing 32-bit half while it sets
# the prefix up; that log is shown only when the set-up fails.
if ! "$wine" wineboot --init >"$scratch/wineboot.log" 2>&1; then
    cat "$scratch/wineboot.log"
    exit 1
fi

status=0
"$wine" "$@" || status=$?

# Nothing of Wine's may outlive the test.
"$wineserver" -k || true
"$wineserver" -w || true
exit $status
