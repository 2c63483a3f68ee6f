# Debian packages by what needs them, and one function that installs the missing ones.
# Sourced by the scripts: `need_packages programs tests` installs both groups in one apt run.

# What the programs need to build and the demo to run without a display.
packages_programs=(build-essential cmake ninja-build ccache pkg-config qt6-base-dev libsnmp-dev
    xvfb xauth)
# The tests: GoogleTest and Google Benchmark, and the stock agent and tools they compare with.
packages_tests=(libgtest-dev libgmock-dev googletest libbenchmark-dev snmpd snmp)
# The format check, the sanitizers and the fuzzers.
packages_checks=(clang clang-format libclang-rt-14-dev)
# The installed tree and the Debian package, and what their checks read them with.
packages_package=(dpkg-dev file desktop-file-utils man-db jq)

need_packages() {
    local group wanted=() missing=() p
    for group in "$@"; do
        local -n list="packages_$group"
        wanted+=("${list[@]}")
        unset -n list
    done
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    echo "Installing: ${missing[*]}"
    # A machine whose last package run was cut short refuses every install until it is finished.
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" dpkg --configure -a
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# ccache keys on paths below the checkout as relative ones, so clones in other folders share it.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
