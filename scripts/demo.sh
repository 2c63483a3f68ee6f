#!/usr/bin/env bash
# Starts the simulated switch stack on a free loopback port and reads it through the module's
# SNMP library: the stack's unit table, then the simulator runs until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
port=${PORT:-16100}
"$build/sim/qsx-switchsim" --listen "127.0.0.1:$port" --image "$build/sim/images/stack.img" &
sim=$!
trap 'kill $sim 2>/dev/null; wait $sim 2>/dev/null || true' EXIT
sleep 1
unit=vendorMib.12.11.1.9.4.1
echo "Unit table of the simulated stack (unit, model):"
"$build/tools/qsx-snmp" --port "$port" /I127.0.0.1 /v1 walk --keys 1 \
    "$unit.1" integer "$unit.9" displaystr
echo "The simulated stack listens on 127.0.0.1:$port (communities ravelo/tembord). Ctrl-C ends it."
wait $sim
