#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and runs the installed programs from there: the
# files where a Debian system expects them, the versions, the manual pages and the desktop entry,
# the module's command list with the sibling program it finds, the simulated switch started by
# its image name and read with snmpget and qsx-snmp, and the module started against it under
# Xvfb (scripts/demo.sh on the installed tree).
# Usage: tests/install/installed_tree.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=${1:-build}
[[ $build == /* ]] || build=$root/$build
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
enterprise=$(cache VENDOR_ENTERPRISE_NUMBER)

prefix=$(mktemp -d "${TMPDIR:-/tmp}/qsx-install.XXXXXX")
source tests/install/switchsim.sh
cleanup() {
    stop_switchsim
    rm -rf "$prefix"
}
trap cleanup EXIT
fail() {
    echo "installed tree: $*" >&2
    exit 1
}
# The programs run as from a desktop's terminal, but without a display.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/qsx5020 bin/qsx-snmp bin/qsx-switchsim \
    share/qsx5020/QSX-5020dr1.hlp share/applications/qsx5020.desktop \
    share/icons/hicolor/scalable/apps/qsx5020.svg \
    share/man/man1/qsx5020.1.gz share/man/man1/qsx-snmp.1.gz share/man/man1/qsx-switchsim.1.gz; do
    [[ -f $prefix/$file ]] || fail "$file is missing"
done
[[ $(LC_ALL=C ls "$prefix/bin") == $'qsx-snmp\nqsx-switchsim\nqsx5020' ]] ||
    fail "the program folder holds more than the three programs: $(ls "$prefix/bin" | xargs)"
diff <(ls "$build/sim/images") <(ls "$prefix/share/qsx5020/images") >&2 ||
    fail "the installed images differ from the build tree's"

for program in qsx5020 qsx-snmp qsx-switchsim; do
    said=$(run "$prefix/bin/$program" --version)
    [[ $said == "$program $version" ]] || fail "$program --version said '$said'"
done
for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done
desktop-file-validate "$prefix/share/applications/qsx5020.desktop" ||
    fail "the desktop entry is not valid"

# The module's commands as JSON; a sibling module's command names the program it starts.
commands=$(run "$prefix/bin/qsx5020" --list-commands)
jq -e '.menu | length > 200' <<<"$commands" >/dev/null || fail "the command list is not the menu"
jq -e '.menu[] | select(.name == "IfTable1") | .module == "MIB"' <<<"$commands" >/dev/null ||
    fail "the command list names no module for IF Table"

# The simulated switch finds its installed image by name, from any working directory.
start_switchsim "$prefix/bin/qsx-switchsim" "$prefix/switchsim.log" || fail "see above"
model=$(snmpget -v2c -c ravelo -Oqv -t 2 "127.0.0.1:$port" \
    "1.3.6.1.4.1.$enterprise.12.11.1.9.4.1.9.1")
[[ $model == '"QSX-5020"' ]] || fail "snmpget read unit 1 as $model"
name=$(QSX_REGISTRY=$prefix/registry.ini run "$prefix/bin/qsx-snmp" --port "$port" \
    /I127.0.0.1 /v1 --scalar get 1.3.6.1.2.1.1.5 displaystr)
[[ -n $name ]] || fail "qsx-snmp read no sysName"
stop_switchsim

# The installed module against the installed simulator: the demo, under Xvfb.
shots=$(QSX_PREFIX=$prefix DEMO_DIR=$prefix/demo \
    env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/demo.sh) ||
    fail "the demo on the installed tree failed: $shots"
grep -q "Screenshots of the main window: " <<<"$shots" || fail "the demo took no pictures: $shots"

echo "installed tree: the programs run from $prefix as installed"
