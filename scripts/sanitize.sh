#!/usr/bin/env bash
# Builds the SNMP library, the binding layer, the front panels and the port selector, the
# dialogs, the shell and their tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan, and runs those tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
need_packages programs tests checks
build=${ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQSX_SANITIZE=ON >/dev/null
mapfile -t targets < <(cmake --build "$build" --target help |
    sed -n 's/^\(\(snmp\|binding\|generic\|device\|dialogs\|shell\)_[a-z0-9_]*test\):.*/\1/p')
cmake --build "$build" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for t in "${targets[@]}"; do
    exe=$(find "$build/tests" -type f -name "$t" | head -n 1)
    echo "== $t (sanitized)"
    "$exe" --gtest_brief=1 || failed=1
done
exit $failed
