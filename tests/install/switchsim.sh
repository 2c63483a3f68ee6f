# Sourced by the install tests: start_switchsim PROGRAM LOG starts the simulated switch with the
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
