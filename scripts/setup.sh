#!/usr/bin/env bash
# Installs the Debian packages the programs need (when missing) and builds the programs: the
# module, the simulated switch, the standard-MIB viewer with its module names and qsx-snmp.
# A build folder configured with the tests (scripts/test.sh) keeps them.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
need_packages programs

build=${1:-build}
shift || true
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# A new build folder starts without the tests, whose packages this script does not install.
[ -f "$build/CMakeCache.txt" ] || configure+=(-DQSX_TESTS=OFF)
cmake -S . -B "$build" -G Ninja "${configure[@]}" "$@"
cmake --build "$build" --target qsx_programs
