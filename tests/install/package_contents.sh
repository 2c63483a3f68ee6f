#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built: its control fields and the
# dependencies dpkg-shlibdeps computed, its files (under /usr only, programs stripped, manual
# pages compressed), and the programs run from a scratch root it is unpacked into.
# Usage: tests/install/package_contents.sh PACKAGE.deb [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
deb=${1:?usage: tests/install/package_contents.sh PACKAGE.deb [build-dir]}
build=${2:-build}
source tests/install/common.sh
begin_install_test package "$build"
field() { dpkg-deb --field "$deb" "$1"; }

[[ $(field Package) == qsx5020 ]] || fail "Package is $(field Package)"
[[ $(field Version) == "$version-1" ]] || fail "Version is $(field Version)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] ||
    fail "Architecture is $(field Architecture)"
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "no Maintainer or Description"

# The dependencies come from the linked libraries, with the versions their symbols need; each
# names a package this machine has (the one the program was linked against).
depends=$(field Depends)
names=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*//; s/ //g')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsnmp40 qt6-qpa-plugins; do
    grep -Fqx "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
grep -Fq "libqt6widgets6 (>= " <<<"$depends" || fail "Depends carries no library versions"
for package in $names; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        fail "Depends names $package, which is not an installed package here"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in usr/bin/qsx5020 usr/bin/qsx-snmp usr/bin/qsx-switchsim \
    usr/share/qsx5020/QSX-5020dr1.hlp usr/share/qsx5020/images/stack.img \
    usr/share/qsx5020/images/common.img usr/share/applications/qsx5020.desktop \
    usr/share/icons/hicolor/scalable/apps/qsx5020.svg usr/share/man/man1/qsx5020.1.gz \
    usr/share/man/man1/qsx-snmp.1.gz usr/share/man/man1/qsx-switchsim.1.gz \
    usr/share/man/man1/qsx-mibview.1.gz usr/lib/qsx5020/qsx-mibview usr/lib/qsx5020/MIB \
    usr/lib/qsx5020/Layer3; do
    grep -qx "./$file" <<<"$contents" || fail "$file is not in the package"
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$contents" || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
dpkg-deb --contents "$deb" | awk '$2 != "root/root" {print}' | grep . &&
    fail "files not owned by root"

dpkg -x "$deb" "$scratch"
for program in "$scratch"/usr/bin/* "$scratch"/usr/lib/qsx5020/qsx-mibview; do
    file "$program" | grep -q ", stripped" || fail "$(basename "$program") is not stripped"
done
for program in bin/qsx-snmp bin/qsx-switchsim bin/qsx5020 lib/qsx5020/MIB; do
    said=$(run "$scratch/usr/$program" --version)
    [[ $said == "$(basename "$(realpath "$scratch/usr/$program")") $version" ]] ||
        fail "$program --version said '$said'"
done

# The unpacked simulator serves its packaged image by name.
check_switchsim_serves "$scratch/usr/bin/qsx-switchsim"

echo "$label: $deb holds the programs and their files, and runs unpacked"
