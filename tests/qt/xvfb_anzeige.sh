# Sourced by the scripts that run the real program: starte_xvfb FOLDER starts Xvfb on a display it picks
# itself, waits until it accepts clients, exports DISPLAY and leaves the server's PID in xvfb_pid.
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
