#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and runs the installed programs from there: the
# files where a Debian system expects them, the versions, the manual pages and the desktop entry,
# the standard-MIB viewer under its six module names in the private program folder, where the
# module's launcher finds it, the simulated switch started by its image name and read with
# snmpget and qsx-snmp, and the module started against it under Xvfb (scripts/demo.sh on the
# installed tree).
# Usage: tests/install/installed_tree.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source scripts/lib/packages.sh
need_packages package
build=${1:-build}
[[ $build == /* ]] || build=$root/$build
source tests/install/common.sh
begin_install_test installed-tree "$build"
prefix=$scratch

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/qsx5020 bin/qsx-snmp bin/qsx-switchsim \
    share/qsx5020/QSX-5020dr1.hlp share/applications/qsx5020.desktop \
    share/icons/hicolor/scalable/apps/qsx5020.svg \
    share/man/man1/qsx5020.1.gz share/man/man1/qsx-snmp.1.gz share/man/man1/qsx-switchsim.1.gz \
    share/man/man1/qsx-mibview.1.gz lib/qsx5020/qsx-mibview; do
    [[ -f $prefix/$file ]] || fail "$file is missing"
done
[[ $(LC_ALL=C ls "$prefix/bin") == $'qsx-snmp\nqsx-switchsim\nqsx5020' ]] ||
    fail "the program folder holds more than the three programs: $(echo "$prefix"/bin/*)"
for module in MIB IFMib EthernetLike Rmon Bridge Layer3; do
    [[ $(readlink "$prefix/lib/qsx5020/$module") == qsx-mibview ]] ||
        fail "lib/qsx5020/$module is no link to qsx-mibview"
done
diff <(ls "$build/sim/images") <(ls "$prefix/share/qsx5020/images") >&2 ||
    fail "the installed images differ from the build tree's"

for program in bin/qsx5020 bin/qsx-snmp bin/qsx-switchsim lib/qsx5020/qsx-mibview; do
    said=$(run "$prefix/$program" --version)
    [[ $said == "$(basename "$program") $version" ]] || fail "$program --version said '$said'"
done
for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done
desktop-file-validate "$prefix/share/applications/qsx5020.desktop" ||
    fail "the desktop entry is not valid"

# The module's commands as JSON; a sibling module's command names the program the launcher
# finds for it: the installed viewer in the private program folder, for each of the six modules.
commands=$(run "$prefix/bin/qsx5020" --list-commands)
jq -e '.menu | length > 200' <<<"$commands" >/dev/null || fail "the command list is not the menu"
siblings=$(jq -r '.menu[] | select(.module) | "\(.module) \(.program)"' <<<"$commands" | sort -u)
[[ $(cut -d' ' -f1 <<<"$siblings" | sort -u | xargs) == "Bridge EthernetLike IFMib Layer3 MIB Rmon" ]] ||
    fail "the command list's sibling modules: $(xargs <<<"$siblings")"
while read -r module program; do
    [[ $(realpath -ms "$program") == "$prefix/lib/qsx5020/$module" ]] ||
        fail "the launcher finds $program for $module"
    said=$(run "$program" --version)
    [[ $said == "qsx-mibview $version" ]] || fail "$program --version said '$said'"
done <<<"$siblings"

# The simulated switch finds its installed image by name, from any working directory.
check_switchsim_serves "$prefix/bin/qsx-switchsim"
name=$(QSX_REGISTRY=$prefix/registry.ini run "$prefix/bin/qsx-snmp" --port "$port" \
    /I127.0.0.1 /v1 --scalar get 1.3.6.1.2.1.1.5 displaystr)
[[ -n $name ]] || fail "qsx-snmp read no sysName"
stop_switchsim

# The installed module against the installed simulator: the demo, under Xvfb.
shots=$(QSX_PREFIX=$prefix DEMO_DIR=$prefix/demo \
    env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/demo.sh) ||
    fail "the demo on the installed tree failed: $shots"
grep -q "Screenshots of the main window: " <<<"$shots" || fail "the demo took no pictures: $shots"

echo "$label: the programs run from $prefix as installed"
