#!/usr/bin/env bash
# Runs every benchmark of the project; each prints its ratio to the reference it is judged by.
# Usage: bench/run.sh (builds a Release build into ./build-release, or $BUILD_DIR, first).
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build-release}
source scripts/lib/packages.sh
need_packages programs tests
bash scripts/setup.sh "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQSX_TESTS=ON
cmake --build "$BUILD_DIR"
for script in bench/*/run.sh; do
    echo "== ${script%/run.sh}"
    bash "$script"
done
