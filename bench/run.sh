#!/usr/bin/env bash
# Runs every benchmark of the project; each prints its ratio to the reference it is judged by.
# Usage: bench/run.sh (builds first into ./build, or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build}
bash scripts/setup.sh "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release
for script in bench/*/run.sh; do
    echo "== ${script%/run.sh}"
    bash "$script"
done
