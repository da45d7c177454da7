# Helpers shared by the real-window tests (SDL and Wine): a private Xvfb
# display and waiting for the editor to end. Sourced by their helper
# libraries, which provide $out, $tamo_pid and fail.

# Starts Xvfb, sets xvfb_pid and exports DISPLAY. Without -noreset the
# server resets whenever its last client leaves (each xdotool call), and a
# client connecting meanwhile, such as the editor starting, is refused.
# Display numbers are drawn at random from a high range, and the server must
# take a client before it is used: servers of other runs on this machine
# start and stop at the low numbers. The screen is 1024 x 768, or $1 (WxH).
start_xvfb() {
    local n screen=${1:-1024x768}
    for _ in $(seq 20); do
        n=$((100 + RANDOM % 800))
        : >"$out/display"
        Xvfb ":$n" -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -s "$out/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null && break
            sleep 0.05
        done
        if [ -s "$out/display" ] && DISPLAY=:$n xdotool getdisplaygeometry >/dev/null 2>&1; then
            export DISPLAY=:$n
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    fail "Xvfb did not start"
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
