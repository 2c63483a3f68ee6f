#!/usr/bin/env bash
# Saves a picture of every window the menus open, for looking at them: the simulated switch is
# started, and every window (the main window with its panels, the generic and dedicated dialogs
# with the sub-dialogs a click opens, the standard-MIB views, the windows of the commands and
# the port popup's editors) is opened offscreen and saved as DIR/96/NAME.png, and at the large-
# fonts scale of 1.25 as DIR/120/NAME.png, NAME being the path of its menu entry. Prints the
# count. Uses the build in build/, or the one BUILD_DIR names, and brings its tool up to date.
# Usage: scripts/screenshots.sh DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: scripts/screenshots.sh DIR" >&2
    exit 2
fi
dir=$1
[[ $dir == /* ]] || dir=$PWD/$dir
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [[ ! -f $build/build.ninja && ! -f $build/Makefile ]]; then
    echo "screenshots: no build in $build; build first (bash scripts/test.sh)" >&2
    exit 1
fi
if ! grep -q '^QSX_TESTS:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "screenshots: $build is configured without the tests; run bash scripts/test.sh" >&2
    exit 1
fi
cmake --build "$build" --target shell_menu_screenshots >/dev/null
tool=$build/tests/shell/shell_menu_screenshots
total=0
for scale in 96 120; do
    factor=()
    [[ $scale == 120 ]] && factor=(1.25)
    line=$("$tool" "$dir/$scale" "${factor[@]}" | tail -n 1)
    echo "$line"
    total=$((total + ${line%% *}))
done
echo "$total pictures"
