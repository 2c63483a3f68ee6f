#!/usr/bin/env bash
# Starts the simulated switch stack on a loopback port, reads its unit table through the
# module's SNMP library and shows the front panels of its units with their live LEDs.
# With a display the panels open in a window until Ctrl-C; without one (or with SHOTS=DIR) two
# screenshots of them are taken seconds apart.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
port=${PORT:-16100}
flaps=${LINK_FLAPS:-3}  # per cent of linked ports that lose their link each second
for program in "$build/sim/qsx-switchsim" "$build/tools/qsx-snmp" "$build/tools/qsx-stackview"; do
    if [[ ! -x $program ]]; then
        echo "demo: $program is missing; build first (bash scripts/setup.sh)" >&2
        exit 1
    fi
done

log=$(mktemp)
"$build/sim/qsx-switchsim" --listen "127.0.0.1:$port" --image "$build/sim/images/stack.img" \
    --link-flaps "$flaps" >"$log" 2>&1 &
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

switches=(/I127.0.0.1 /Rravelo /v1)
if [[ -n ${SHOTS:-} || -z ${DISPLAY:-} ]]; then
    shots=${SHOTS:-$(mktemp -d)}
    echo "Front panels, two screenshots 4 seconds apart:"
    QT_QPA_PLATFORM=offscreen "$build/tools/qsx-stackview" --port "$port" --shots "$shots" \
        --count 2 --interval-ms 4000 "${switches[@]}" 2>/dev/null
    if cmp -s "$shots/stack-1.png" "$shots/stack-2.png"; then
        echo "(the LEDs did not change between the two)"
    else
        echo "(the LEDs changed between the two)"
    fi
    exit 0
fi
echo "The simulated stack listens on 127.0.0.1:$port (communities ravelo/tembord)."
echo "Its front panels are shown in a window; close it or press Ctrl-C to stop."
"$build/tools/qsx-stackview" --port "$port" "${switches[@]}" &
viewer=$!
trap 'kill $viewer $sim 2>/dev/null; wait $viewer $sim 2>/dev/null; rm -f "$log"' EXIT
wait $viewer
