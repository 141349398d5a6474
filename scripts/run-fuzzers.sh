#!/usr/bin/env bash
# Runs each libFuzzer target (built by scripts/build-asan.sh: clang, the whole
# shared code, the bundle and the framework instrumented with AddressSanitizer
# and UndefinedBehaviorSanitizer) for a bounded time on a copy of its seed
# corpus, so the repository is left as it was. Fails on any crash, leak, hang,
# memory blow-up or sanitizer report; the input that caused it is kept in
# build-asan/fuzz-artifacts/.
#
# Inputs may grow to 64 kB, where every limit on a stored document can be
# reached but the one on the size of the text read; the seeds hold a
# document at each. The length still grows from the seeds by libFuzzer's own
# measure, so the short run spends most of its time on small, fast inputs.
#
#   scripts/run-fuzzers.sh [seconds per fuzzer]     (default 120)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
seconds="${1:-120}"
fuzzers=(VellicorStateChunkFuzzer VellicorPresetFileFuzzer VellicorClientStateFuzzer)

"$root/scripts/build-asan.sh"
source "$root/scripts/asan-environment.sh"

artifacts="$build/fuzz-artifacts"
logs="$build/fuzz-logs"
rm -rf "$artifacts" "$logs"
mkdir -p "$artifacts" "$logs"

failed=0
for fuzzer in "${fuzzers[@]}"; do
    corpus="$scratch/corpus/$fuzzer"
    mkdir -p "$corpus"
    cp "$root/tests/fuzz/corpus/$fuzzer/"* "$corpus/"
    log="$logs/$fuzzer.log"

    echo "== $fuzzer: ${seconds} s"
    if (cd "$scratch" && "$build/tests/fuzz/$fuzzer" \
            -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=3072 \
            -dict="$root/tests/fuzz/stored-state.dict" \
            -artifact_prefix="$artifacts/$fuzzer-" -print_final_stats=1 \
            "$corpus") >"$log" 2>&1; then
        grep -E "^Done|stat::number_of_executed_units|stat::peak_rss_mb" "$log" || true
    else
        tail -n 80 "$log"
        echo "== $fuzzer FAILED: reproduce with $build/tests/fuzz/$fuzzer <input>;" \
             "inputs in $artifacts, full log in $log"
        failed=1
    fi
done

exit $failed
