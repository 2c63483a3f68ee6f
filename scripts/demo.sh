#!/usr/bin/env bash
# Starts the simulated switch stack on a loopback port and reads it through the module's SNMP
# library: the stack's unit table, then the simulator runs until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
port=${PORT:-16100}
for program in "$build/sim/qsx-switchsim" "$build/tools/qsx-snmp"; do
    if [[ ! -x $program ]]; then
        echo "demo: $program is missing; build first (bash scripts/setup.sh)" >&2
        exit 1
    fi
done

log=$(mktemp)
"$build/sim/qsx-switchsim" --listen "127.0.0.1:$port" --image "$build/sim/images/stack.img" \
    >"$log" 2>&1 &
sim=$!
trap 'kill $sim 2>/dev/null; wait $sim 2>/dev/null; rm -f "$log"' EXIT
trap 'exit 130' INT TERM

# The simulator prints "ready" once it listens, or a message and ends when it cannot.
for ((tenth = 0; tenth < 100; ++tenth)); do
    grep -qx ready "$log" && break
    if ! kill -0 $sim 2>/dev/null; then
        echo "demo: the simulated switch did not start:" >&2
        cat "$log" >&2
        echo "demo: another port may help, e.g. PORT=16101 bash scripts/demo.sh" >&2
        exit 1
    fi
    sleep 0.1
done
if ! grep -qx ready "$log"; then
    echo "demo: the simulated switch did not get ready within 10 seconds" >&2
    exit 1
fi

unit=vendorMib.12.11.1.9.4.1
echo "Unit table of the simulated stack (unit, model):"
"$build/tools/qsx-snmp" --port "$port" /I127.0.0.1 /v1 walk --keys 1 \
    "$unit.1" integer "$unit.9" displaystr
echo "The simulated stack listens on 127.0.0.1:$port (communities ravelo/tembord)."
echo "Press Ctrl-C to stop it (or: kill $$)."
wait $sim
