#!/usr/bin/env bash
# Builds twelve front panels against a simulated twelve-unit stack and times it against
# snmptable and snmpget reading the same; then measures the idle CPU of the polling panels.
# Builds nothing: uses the build in ./build, or in $BUILD_DIR.
# Usage: bench/panels/run.sh [runs [idle-seconds]]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
exec "$build/bench/panels/bench_panels" "$@"
