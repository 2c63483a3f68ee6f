#!/usr/bin/env bash
# Fills a list view from a table walk through the binding and walks it bare; prints the ratio,
# the longest event-loop stall and the memory of the filled list.
# Builds nothing: uses the build in ./build, or in $BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
exec "$build/bench/binding/bench_list_fill" "$@"
