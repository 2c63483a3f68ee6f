#!/usr/bin/env bash
# Compares a table walk of qsx-switchsim with the same walk of snmpd and prints the ratio.
# Builds nothing: uses the build in ./build, or in $BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
exec "$build/bench/sim/bench_switchsim" "$@"
