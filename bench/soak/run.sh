#!/usr/bin/env bash
# The soak: twelve front panels polling at SNMPv3 for a set time against a simulated twelve-unit
# stack that leaves 5 % of the requests unanswered and flaps links, with a dialog's table walk
# every 30 seconds. Prints the memory growth, the CPU, the polls per panel and the failures
# reported against the failed polls. Builds nothing: uses the build in ./build, or $BUILD_DIR.
# Usage: bench/soak/run.sh [seconds [loss-percent [link-flap-percent]]]   (default 120 5 5)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
exec "$build/bench/soak/bench_soak" "$@"
