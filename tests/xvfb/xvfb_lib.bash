# Helpers of the real-window tests: a private Xvfb display, the editor run
# on it, and waiting for its window. Sourced by tests/xvfb/*.sh.
set -u
tamo=$1
x11_close=$2
out=$(mktemp -d)
xvfb_pid= tamo_pid= win=
# The journals of unnamed texts go to a state directory of this run's own.
export XDG_STATE_HOME=$out/state
# The editor's settings of this test alone, never the user's.
export XDG_CONFIG_HOME="$out/config"

cleanup() {
    [ -n "$tamo_pid" ] && kill "$tamo_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$out"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -s "$out/stderr" ] && { echo "the editor's standard error:"; cat "$out/stderr"; }
    [ -s "$out/xvfb.log" ] && { echo "Xvfb's log (display ${DISPLAY:-none}):"; tail -20 "$out/xvfb.log"; }
    exit 1
}

. "$(dirname "${BASH_SOURCE[0]}")/../real_window.bash"

# Starts the editor with the given arguments, in the background.
start_tamo() {
    "$tamo" "$@" >"$out/stdout" 2>"$out/stderr" &
    tamo_pid=$!
}

# One look for our editor's window: true once the same id has been seen
# five times running; fails at once when the editor has ended.
window_settled() {
    local id
    tamo_ended && fail "the editor ended before its window appeared"
    id=$(find_tamo_window --pid "$tamo_pid")
    if [ -n "$id" ] && [ "$id" = "$win" ]; then
        same_looks=$((same_looks + 1))
    else
        same_looks=0
    fi
    win=$id
    [ "$same_looks" -ge 5 ]
}

# Sets win to the id of our editor's window once it has stopped changing
# (SDL may recreate the window right after start).
wait_window() {
    win= same_looks=0
    poll 0.05 window_settled || fail "no stable editor window"
}

# Waits until file $1 holds exactly the bytes of printf $2; a failure ends
# with $3, when given.
wait_bytes() {
    printf "$2" >"$out/want"
    poll 0.05 cmp -s "$1" "$out/want" ||
        fail "$1 holds $(od -An -c "$1" | head -3), expected $(od -An -c "$out/want" | head -3)${3:+ $3}"
}

# The window's picture as a PPM on standard output, taken from the root
# window: xwdtopnm misreads the pixels of SDL's own window, whose visual
# differs from the screen's.
window_ppm() {
    local x y w h
    read -r x y w h < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    xwd -silent -root | xwdtopnm 2>/dev/null | pamcut -left "$x" -top "$y" -width "$w" -height "$h"
}
# The picture below the top two button rows, whose clock and auto-save
# countdown change on their own, into file $1.
text_picture() { window_ppm | pamcut -top 31 >"$1" 2>/dev/null; }

# Presses keys in the focused window, a little apart as a person would.
keys() { xdotool key --delay 40 "$@"; }

# Focuses the editor's window and clicks the text's first cell.
click_first_cell() {
    xdotool windowfocus --sync "$win"
    xdotool mousemove --window "$win" 12 76 click 1
}

# Presses keys $3..., then F2, and waits for file $1 to hold the bytes of
# printf $2.
saved_after() {
    local file=$1 want=$2
    shift 2
    keys "$@" F2
    wait_bytes "$file" "$want" "after $*"
}

# Makes $out/work, the tests' own directory for files, and goes into it.
enter_work_dir() {
    work=$out/work
    mkdir -p "$work"
    cd "$work" || fail "no work directory"
}
