# Helpers shared by the real-window tests (SDL and Wine): a private Xvfb
# display, finding the editor's window, waiting on a state, and waiting for
# the editor to end. Sourced by their helper libraries, which provide $out,
# $tamo_pid, fail and text_picture (the window's picture below the top two
# button rows, whose clock and auto-save countdown change on their own).

# How long a wait on a state lasts before it fails: long enough for a
# loaded machine; a test that passes never waits it out.
wait_seconds=${TAMO_WAIT_SECONDS:-30}

# Runs the command $2... every $1 seconds until it succeeds; false once
# wait_seconds have passed without.
poll() {
    local step=$1 end=$((SECONDS + wait_seconds))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep "$step"
    done
}

# Whether $1 is the title of the editor's window: "Tamo editor" at its
# start, or at its end after the file's name, the version maybe following
# ("Письмо.txt - Tamo editor  ver 1.02").
is_tamo_title() {
    [[ $1 == "Tamo editor"* || $1 =~ Tamo\ editor(\ +ver\ [0-9.]+)?$ ]]
}

# Prints the id of the first window found by xdotool search $@ whose
# title is the editor's; false when there is none yet.
find_tamo_window() {
    local id
    for id in $(xdotool search --all "$@" --name 'Tamo editor' 2>/dev/null); do
        is_tamo_title "$(xdotool getwindowname "$id" 2>/dev/null)" && { echo "$id"; return 0; }
    done
    return 1
}

# Starts Xvfb, sets xvfb_pid and exports DISPLAY. Without -noreset the
# server resets whenever its last client leaves (each xdotool call), and a
# client connecting meanwhile, such as the editor starting, is refused.
# Display numbers are drawn at random from a high range, and the server must
# take a client before it is used: servers of other runs on this machine
# start and stop at the low numbers. The screen is 1024 x 768, or $1 (WxH),
# at Xvfb's own DPI or $2.
start_xvfb() {
    local n screen=${1:-1024x768} dpi=()
    [ -n "${2:-}" ] && dpi=(-dpi "$2")
    for _ in $(seq 20); do
        n=$((100 + RANDOM % 800))
        : >"$out/display"
        Xvfb ":$n" -displayfd 3 -noreset -screen 0 "${screen}x24" "${dpi[@]}" -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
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

tamo_ended() { ! kill -0 "$tamo_pid" 2>/dev/null; }

# Waits for the editor to end; sets status to its exit status.
wait_tamo_exit() {
    poll 0.1 tamo_ended || fail "the editor did not end"
    wait "$tamo_pid"
    status=$?
    tamo_pid=
}

# Waits until the editor's window ($win) is titled exactly $1.
titled() { [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "$1" ]; }
wait_title() { poll 0.1 titled "$1" || fail "the title is '$(xdotool getwindowname "$win")', not '$1'"; }

# The client size of window $win as WxH, and waiting until it is $1 ($2
# says after what, for the failure).
window_size() { xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
sized() { [ "$(window_size)" = "$1" ]; }
wait_size() { poll 0.1 sized "$1" || fail "the window is $(window_size), not $1, $2"; }

# Keeps the picture as it is, before input whose drawing wait_redrawn awaits.
mark_picture() { text_picture "$out/marked.ppm"; }
# One look: the picture differs from the marked one and is the same as at
# the look before.
redrawn_and_still() {
    text_picture "$out/now.ppm"
    if cmp -s "$out/now.ppm" "$out/marked.ppm"; then
        rm -f "$out/last.ppm"
        return 1
    fi
    cmp -s "$out/now.ppm" "$out/last.ppm" && return 0
    mv "$out/now.ppm" "$out/last.ppm"
    return 1
}
# Waits until the editor has drawn what the input since mark_picture did:
# its picture changed and held still for two looks; $1 names the input.
wait_redrawn() {
    rm -f "$out/last.ppm"
    poll 0.1 redrawn_and_still || fail "the window did not change after $1"
}
