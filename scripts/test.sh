#!/usr/bin/env bash
# Installs what the tests need, builds the programs and every test, and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
need_packages programs tests
bash scripts/setup.sh build -DQSX_TESTS=ON
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 600 -j2
