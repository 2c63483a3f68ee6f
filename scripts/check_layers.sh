#!/usr/bin/env bash
# Checks that every folder includes only the layers below it, that a dialog feature folder
# includes only the dialog pattern besides itself, and that each library links (directly or
# through the libraries it links) every library whose headers it includes.
# Usage: scripts/check_layers.sh   (exit status 1 and one line per fault when one is found)
set -euo pipefail
shopt -s extglob
cd "$(dirname "$0")/.."

# The layers from the bottom up, and what each folder may include besides itself.
declare -A may=(
    [platform]=""
    [snmp]="platform"
    [binding]="platform snmp"
    [generic]="platform snmp binding"
    [catalog]="platform snmp binding generic"
    [device]="platform snmp binding generic catalog"
    [dialogs]="platform snmp binding generic catalog device"
    [shell]="platform snmp binding generic catalog device dialogs"
    [app]="platform snmp binding generic catalog device dialogs shell"
    [mibview]="platform snmp binding generic catalog"
    [tools]="platform snmp binding generic catalog device"
    [sim]="platform"
)
# The library each layer folder builds.
declare -A library=(
    [platform]=qsx_platform [snmp]=qsx_snmp [binding]=qsx_binding [generic]=qsx_generic
    [catalog]=qsx_catalog [device]=qsx_device [dialogs]=qsx_dialogs [shell]=qsx_shell
)

faults=0
fault() {
    echo "$1"
    faults=$((faults + 1))
}

# Includes rooted at the repository: "layer/..." as the first path part.
included_layers() {
    { grep -rhoE '^#include "[a-z_]+/' "$1" --include='*.h' --include='*.cpp' || true; } |
        sed -E 's|#include "([a-z_]+)/|\1|' | sort -u
}

for folder in "${!may[@]}"; do
    allowed=" $folder ${may[$folder]} "
    while IFS=: read -r file line text; do
        layer=$(sed -E 's|#include "([a-z_]+)/.*|\1|' <<<"$text")
        [ -n "${may[$layer]+set}" ] || continue  # not a layer folder (a generated form, ...)
        case "$allowed" in
            *" $layer "*) ;;
            *) fault "$file:$line: $folder may not include $layer ($text)" ;;
        esac
    done < <(grep -rnE '^#include "[a-z_]+/' "$folder" --include='*.h' --include='*.cpp' || true)
done

# A dialog feature folder includes the pattern and itself, never another feature.
for feature in dialogs/*/; do
    feature=${feature%/}
    name=${feature#dialogs/}
    [ "$name" = pattern ] && continue
    while IFS=: read -r file line text; do
        part=$(sed -E 's|#include "dialogs/([a-z_]+)/.*|\1|' <<<"$text")
        [ "$part" = pattern ] || [ "$part" = "$name" ] ||
            fault "$file:$line: the feature $name may not include the feature $part ($text)"
    done < <(grep -rnE '^#include "dialogs/[a-z_]+/' "$feature" --include='*.h' --include='*.cpp' || true)
done
# The pattern serves every feature and knows none.
while IFS=: read -r file line text; do
    fault "$file:$line: the dialog pattern may not include a feature ($text)"
done < <(grep -rnE '^#include "dialogs/[a-z_]+/' dialogs/pattern --include='*.h' --include='*.cpp' |
    grep -v '"dialogs/pattern/' || true)

# Link dependencies: what each of our libraries links (every target_link_libraries of the layer
# folders), followed through the libraries it links.
declare -A links
while read -r lib rest; do
    links[$lib]="${links[$lib]:-} $rest"
done < <(for folder in "${!library[@]}"; do
    tr '\n' ' ' <"$folder/CMakeLists.txt" | grep -oE 'target_link_libraries\(qsx_[a-z_]+[^)]*\)' |
        sed -E 's/target_link_libraries\((qsx_[a-z_]+)([^)]*)\)/\1 \2/' |
        sed -E 's/ (PUBLIC|PRIVATE|INTERFACE)//g'
done)
reachable() {
    local seen=" " todo="$1" lib
    while [ -n "${todo// /}" ]; do
        todo=${todo##+( )}
        lib=${todo%% *}
        todo=${todo#"$lib"}
        [ -n "$lib" ] || continue
        case "$seen" in *" $lib "*) continue ;; esac
        seen="$seen$lib "
        todo="$todo ${links[$lib]:-} "
    done
    echo "$seen"
}
for folder in "${!library[@]}"; do
    lib=${library[$folder]}
    linked=$(reachable "$lib")
    for layer in $(included_layers "$folder"); do
        [ "$layer" = "$folder" ] && continue
        [ -n "${library[$layer]+set}" ] || continue
        case "$linked" in
            *" ${library[$layer]} "*) ;;
            *) fault "$folder/CMakeLists.txt: $lib includes $layer but does not link ${library[$layer]}" ;;
        esac
    done
done

if [ "$faults" -gt 0 ]; then
    echo "$faults layer fault(s)"
    exit 1
fi
echo "layers: every include points down"
