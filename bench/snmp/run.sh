#!/usr/bin/env bash
# Walks tables through the request engine and with snmptable; prints the ratios.
# Builds nothing: uses the build in ./build, or in $BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
exec "$build/bench/snmp/bench_walk" "$@"
