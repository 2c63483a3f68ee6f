# shellcheck shell=bash disable=SC2034  # version is read by the tests that source this
# Sourced by the install tests, from the source tree's top.

# begin_install_test LABEL BUILD-DIR: reads the version and the enterprise number from the build
# tree's cache and makes a scratch folder ($scratch), removed at the end with the simulator
# stopped; fail TEXT ends the test with "LABEL: TEXT".
begin_install_test() {
    label=$1
    local cache=$2/CMakeCache.txt
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$cache")
    enterprise=$(sed -n 's/^VENDOR_ENTERPRISE_NUMBER:[A-Z]*=//p' "$cache")
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/qsx-$label.XXXXXX")
    trap 'stop_switchsim; rm -rf "$scratch"' EXIT
}

fail() {
    echo "$label: $*" >&2
    exit 1
}

# run PROGRAM ARGS...: as from a desktop's terminal, but without a display.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

# start_switchsim PROGRAM LOG starts the simulated switch with the
# image named stack on a free loopback port (another one when the port is taken), and sets sim
# (its process) and port. It fails with the simulator's words when it cannot start.
start_switchsim() {
    local program=$1 log=$2 try tenth candidate
    port=
    for ((try = 0; try < 20; ++try)); do
        candidate=$((20000 + RANDOM % 40000))
        (cd / && exec "$program" --listen "127.0.0.1:$candidate" --image stack) >"$log" 2>&1 &
        sim=$!
        for ((tenth = 0; tenth < 100; ++tenth)); do
            if grep -qx ready "$log"; then
                port=$candidate
                return 0
            fi
            kill -0 "$sim" 2>/dev/null || break
            sleep 0.1
        done
        kill "$sim" 2>/dev/null || true
        wait "$sim" 2>/dev/null || true
        sim=
        if ! grep -q "address in use" "$log"; then
            echo "the simulated switch did not start: $(cat "$log")" >&2
            return 1
        fi
    done
    echo "no free loopback port for the simulated switch" >&2
    return 1
}

# stop_switchsim ends the simulator that start_switchsim started.
stop_switchsim() {
    if [[ -n ${sim:-} ]]; then
        kill "$sim" 2>/dev/null || true
        wait "$sim" 2>/dev/null || true
        sim=
    fi
}

# check_switchsim_serves PROGRAM: the simulator started by its image name serves unit 1 of the
# stack to snmpget, and keeps running (stop_switchsim ends it).
check_switchsim_serves() {
    start_switchsim "$1" "$scratch/switchsim.log" || fail "see above"
    local model
    model=$(snmpget -v2c -c ravelo -Oqv -t 2 "127.0.0.1:$port" \
        "1.3.6.1.4.1.$enterprise.12.11.1.9.4.1.9.1")
    [[ $model == '"QSX-5020"' ]] || fail "snmpget read unit 1 of $1 as $model"
}
