#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz) and runs each for a given time.
# Usage: scripts/fuzz.sh [seconds-per-target] (default 60). Exits non-zero when a target finds
# a crash; the input that caused it is kept in build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
need_packages programs checks

seconds=${1:-60}
build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQSX_TESTS=OFF \
        -DQSX_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target qsx_fuzzers -j2 >/dev/null
mkdir -p "$build/artifacts" "$build/logs"

failed=0
for source in fuzz/*_fuzzer.cpp; do
    name=$(basename "$source" .cpp)
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
    log="$build/logs/$name.log"
    if "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "$name: ${runs:-?} executions in ${seconds} s"
    else
        echo "$name: FAILED (log: $log)"
        tail -n 40 "$log"
        failed=1
    fi
done
exit "$failed"
