# Helpers shared by the real-window tests (SDL and Wine): a private Xvfb
# display and waiting for the editor to end. Sourced by their helper
# libraries, which provide $out, $tamo_pid and fail.

# Starts Xvfb on a free display number, sets xvfb_pid and exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$out/display" ] && break
        sleep 0.05
    done
    [ -s "$out/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(head -1 "$out/display")
}

# Waits up to 20 s for the editor to end; sets status to its exit status.
wait_tamo_exit() {
    for _ in $(seq 200); do
        kill -0 "$tamo_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$tamo_pid" 2>/dev/null && fail "the editor did not end"
    wait "$tamo_pid"
    status=$?
    tamo_pid=
}
