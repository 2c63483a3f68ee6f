#!/usr/bin/env bash
# Times qsx-snmp against snmpget (one get), snmptable -Cb -CB (a 1,000-row walk) and
# snmpbulkwalk -Cr25 (a 20,000-row GETBULK walk, with 25 rows a request and sized to the agent by
# --bulk auto), whole processes side by side, and prints the medians and their ratios.
# Builds nothing: uses the build in ./build, or in $BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
exec "$build/bench/tool/bench_tool" "$@"
