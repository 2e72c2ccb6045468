# Sourced by the scripts that run the real program: starte_xvfb FOLDER starts Xvfb on a display it picks
# itself, waits until it accepts clients, exports DISPLAY and leaves the server's PID in xvfb_pid; beende_pids
# stops the processes whose PIDs the array pids holds, with everything they started; starte_zugangsbus FOLDER
# starts a private D-Bus session with its accessibility bus, adding both to pids.
starte_xvfb() {
    local arbeit=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/display" 2>"$arbeit/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$arbeit/display" ] && break
        sleep 0.05
    done
    [ -s "$arbeit/display" ] || { echo "Xvfb did not start"; cat "$arbeit/xvfb.log"; exit 1; }
    export DISPLAY=":$(head -n 1 "$arbeit/display")"
}

# A process and everything it started, children first.
mit_nachkommen() {
    local kind
    for kind in $(pgrep -P "$1" || true); do mit_nachkommen "$kind"; done
    echo "$1"
}

beende_pids() {
    local alle=() pid
    for pid in "${pids[@]}"; do
        kill -0 "$pid" 2>/dev/null && mapfile -t -O "${#alle[@]}" alle < <(mit_nachkommen "$pid")
    done
    for pid in "${alle[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}

starte_zugangsbus() {
    local arbeit=$1
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$arbeit/dbus"
    pids+=("$(sed -n 2p "$arbeit/dbus")")
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$arbeit/dbus")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$arbeit/bus.log" &
    pids+=($!)
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.05
    done
}
