#!/usr/bin/env bash
# Builds the Debian package from the install rules and prints its path (the last line of the
# standard output; what the build says goes to standard error). The build tree is reused:
# scripts/setup.sh brings it up to date, then CPack makes the package in BUILD/package/.
# Usage: scripts/package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
need_packages package >&2
build=${1:-build}
bash scripts/setup.sh "$build" >&2
log=$build/package/cpack.log
mkdir -p "$build/package"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB >"$log" 2>&1; then
    cat "$log" >&2
    echo "package: cpack failed" >&2
    exit 1
fi
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log")
if [[ -z $deb || ! -f $deb ]]; then
    cat "$log" >&2
    echo "package: cpack named no package" >&2
    exit 1
fi
echo "$deb"
