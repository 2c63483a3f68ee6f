#!/usr/bin/env bash
# Fails when a C++ source of the repository differs from what clang-format makes of it.
# Usage: scripts/check_format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
need_packages checks
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/qsx-format.$$; then
    grep -E '^[^ ]+:[0-9]+:[0-9]+: error' /tmp/qsx-format.$$ | cut -d: -f1 | sort -u |
        sed 's/^/not formatted: /'
    rm -f /tmp/qsx-format.$$
    echo "Run: bash scripts/check_format.sh --fix"
    exit 1
fi
rm -f /tmp/qsx-format.$$
echo "clang-format: ${#files[@]} files formatted"
