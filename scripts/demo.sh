#!/usr/bin/env bash
# Runs the module against the simulated switch stack: starts qsx-switchsim with the stack image
# on a free loopback port, writes the agent's configuration file into a demo configuration
# directory named by a demo settings file, and starts qsx5020 as a console would.
# With a display the main window opens, and the simulator stops when it is closed. Without one
# the module runs under Xvfb, saves a picture of its main window once the panels are built,
# and everything ends; the picture's path is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${BUILD_DIR:-build}
[[ $build == /* ]] || build=$root/$build
for program in "$build/sim/qsx-switchsim" "$build/app/qsx5020"; do
    if [[ ! -x $program ]]; then
        echo "demo: $program is missing; build first (bash scripts/setup.sh)" >&2
        exit 1
    fi
done

demo=$build/demo
mkdir -p "$demo/conf"
log=$demo/switchsim.log
sim=
cleanup() {
    if [[ -n $sim ]]; then
        kill "$sim" 2>/dev/null || true
        wait "$sim" 2>/dev/null || true
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The simulator prints "ready" once it listens, or a message and ends when it cannot; a port
# that another program holds is tried again with another one.
start_sim() {
    local port=$1
    "$build/sim/qsx-switchsim" --listen "127.0.0.1:$port" \
        --image "$build/sim/images/stack.img" >"$log" 2>&1 &
    sim=$!
    for ((tenth = 0; tenth < 100; ++tenth)); do
        grep -qx ready "$log" && return 0
        if ! kill -0 "$sim" 2>/dev/null; then
            wait "$sim" 2>/dev/null || true
            sim=
            return 1
        fi
        sleep 0.1
    done
    echo "demo: the simulated switch did not get ready within 10 seconds" >&2
    exit 1
}
port=
for ((try = 0; try < 20; ++try)); do
    candidate=${PORT:-$((20000 + RANDOM % 40000))}
    if start_sim "$candidate"; then
        port=$candidate
        break
    fi
    if [[ -n ${PORT:-} ]] || ! grep -q "address in use" "$log"; then
        echo "demo: the simulated switch did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
done
if [[ -z $port ]]; then
    echo "demo: no free loopback port found for the simulated switch" >&2
    exit 1
fi

# The settings file names the configuration directory; the agent's file there gives the port
# and the version (1: SNMPv2c), as a console's users would set them.
cat >"$demo/registry.ini" <<EOF
[SOFTWARE\\Karvel\\Orlenta5.1\\MibFile]
Path=$demo/conf/
EOF
cat >"$demo/conf/127.0.0.1.cfg" <<EOF
[Program Information]
AgentPort=$port
Version=1
ContextName=
ContextEngineID=
SecurityModel=2
SecurityLevel=0
SecurityName=
AuthProtocol=0
PrivProtocol=0
AuthPassword=
PrivPassword=
EOF
echo "The simulated stack listens on 127.0.0.1:$port (communities ravelo/tembord)."
echo "Settings file: $demo/registry.ini; agent configuration: $demo/conf/127.0.0.1.cfg"

module=("$build/app/qsx5020" /I127.0.0.1 /Rravelo /Wtembord)
export QSX_REGISTRY=$demo/registry.ini
cd "$demo"  # the module keeps its boots counter in its working directory
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    echo "Starting the module; close its window to end the demo."
    "${module[@]}"
else
    if ! command -v xvfb-run >/dev/null; then
        echo "demo: no display and no xvfb-run (bash scripts/setup.sh installs it)" >&2
        exit 1
    fi
    shot=$demo/main-window.png
    rm -f "$demo"/main-window*.png
    echo "No display: running the module under Xvfb; it takes two pictures 4 seconds apart."
    QSX_SCREENSHOT=$shot QSX_SCREENSHOT_COUNT=2 QSX_SCREENSHOT_INTERVAL_MS=4000 \
        timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "${module[@]}"
    for picture in "$demo/main-window-1.png" "$demo/main-window-2.png"; do
        if [[ ! -s $picture ]]; then
            echo "demo: the module saved no picture of its window" >&2
            exit 1
        fi
    done
    echo "Screenshots of the main window: $demo/main-window-1.png $demo/main-window-2.png"
fi
