# Helpers of the real-window tests: a private Xvfb display, the editor run
# on it, and waiting for its window. Sourced by tests/xvfb/*.sh.
set -u
tamo=$1
x11_close=$2
out=$(mktemp -d)
xvfb_pid= tamo_pid= win=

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

# Sets win to the id of our editor's window once it has stopped changing
# (SDL may recreate the window right after start); fails at once when the
# editor ends first.
wait_window() {
    local id= last= same=0
    for _ in $(seq 200); do
        kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended before its window appeared"
        id=$(xdotool search --pid "$tamo_pid" --name 'Tamo editor' 2>/dev/null | head -1)
        if [ -n "$id" ] && [ "$id" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 5 ] && { win=$id; return 0; }
        else
            same=0
        fi
        last=$id
        sleep 0.05
    done
    fail "no stable editor window"
}

# Waits up to 5 s until file $1 holds exactly the bytes of printf $2; a
# failure ends with $3, when given.
wait_bytes() {
    printf "$2" >"$out/want"
    for _ in $(seq 100); do
        cmp -s "$1" "$out/want" && return 0
        sleep 0.05
    done
    fail "$1 holds $(od -An -c "$1" | head -3), expected $(od -An -c "$out/want" | head -3)${3:+ $3}"
}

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
