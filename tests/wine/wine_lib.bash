# Helpers of the Wine tests: a private Xvfb display, tamo.exe run under Wine
# on it in a scratch directory, and waiting for its windows. Sourced by
# tests/wine/*.sh with the Windows build directory as $1 (and, for the
# comparison with the headless host, the native tamo as $2).
set -u
shopt -s extglob  # the window-title patterns of wait_named
build=$(cd "$1" && pwd)
native_tamo=${2:+$(realpath "$2")}
exe=$build/tamo.exe
out=$(mktemp -d)
work=$out/work
mkdir -p "$work"
xvfb_pid= tamo_pid=
export WINEPREFIX=${WINEPREFIX:-$build/wine-prefix} WINEDEBUG=-all,trace+msgbox WINEDLLOVERRIDES="mscoree,mshtml="
# The state directory (unnamed texts' journals, emergency saves that cannot
# go beside their file) is this test's own, as the prefix is shared: Wine
# sets %LOCALAPPDATA% from the prefix whatever the environment says, so its
# Tamo folder is a link to $state for the length of the test. The native
# editor's is another of the test's folders.
state=$out/state
mkdir -p "$state"
local_app_data=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local
mkdir -p "$local_app_data"
rm -rf "$local_app_data/Tamo"
ln -s "$state" "$local_app_data/Tamo"
export XDG_STATE_HOME=$out/native-state

cleanup() {
    [ -n "$tamo_pid" ] && kill "$tamo_pid" 2>/dev/null
    # Every Wine process of the private prefix is ours: end them with the
    # display they use.
    wineserver -k 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ "$(readlink "$local_app_data/Tamo")" = "$state" ] && rm -f "$local_app_data/Tamo"
    rm -rf "$out"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -s "$out/wine.log" ] && { echo "Wine's output:"; grep -v ':trace:' "$out/wine.log" | tail -20; }
    exit 1
}

. "$(dirname "${BASH_SOURCE[0]}")/../real_window.bash"

# The settings of no test reach the next, as the prefix is shared: none,
# unless a test names its own (settings_args=(--settings DIR)).
settings_args=(--no-settings)
# Starts tamo.exe in the scratch directory with the given command line.
start_tamo() {
    (cd "$work" && exec wine "$exe" "${settings_args[@]}" "$@") >"$out/wine.log" 2>&1 &
    tamo_pid=$!
}

# Sets win to the first window (a box or a dialog) whose title matches the
# glob $1: exactly $1 when it has no wildcard.
named_window() {
    local id
    for id in $(xdotool search --name . 2>/dev/null); do
        # shellcheck disable=SC2053 # $1 is a pattern
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == $1 ]] && { win=$id; return 0; }
    done
    return 1
}
wait_named() { poll 0.1 named_window "$1" || fail "no window titled '$1'"; }

# Sets win to the editor's own window, whatever file its title names.
tamo_window() { win=$(find_tamo_window); }
wait_tamo_window() { poll 0.1 tamo_window || fail "no window of the editor's title"; }

# Focuses window $1, retrying while it is not yet viewable.
focus() { poll 0.1 xdotool windowfocus --sync "$1" 2>/dev/null || fail "cannot focus window $1"; }

# Focuses the window titled $1 once it is ready for keys.
focus_named() {
    wait_named "$1"
    focus "$win"
    sleep 0.5  # Wine gives a new box the keys a little after it maps
}

# Focuses the dialog titled $1 once its name field takes keys: an x typed
# there shows in the dialog's picture (typed again while it does not); then
# the field is emptied (End, Shift+Home, Delete) for the caller's typing.
focus_entry() {
    local box end=$((SECONDS + wait_seconds))
    wait_named "$1"
    box=$win
    while [ "$SECONDS" -lt "$end" ]; do
        focus "$box"
        snap "$box" "$out/entry.ppm"
        xdotool key x
        for _ in $(seq 20); do
            snap "$box" "$out/entry-now.ppm"
            if ! cmp -s "$out/entry.ppm" "$out/entry-now.ppm"; then
                xdotool key End shift+Home Delete
                return 0
            fi
            sleep 0.1
        done
    done
    fail "the dialog '$1' takes no keys"
}

# Presses key $2 in the window titled $1 until that window is gone.
dismiss() {
    local box id gone
    focus_named "$1"
    box=$win
    for _ in $(seq 10); do
        xdotool key "$2"
        for _ in $(seq 20); do
            gone=1
            for id in $(xdotool search --name "$1" 2>/dev/null); do [ "$id" = "$box" ] && gone=; done
            [ -n "$gone" ] && { sleep 0.3; return 0; }
            sleep 0.1
        done
        focus "$box"
    done
    fail "the window '$1' stays open"
}

# Sets win to the editor's window, focused and ready for keys, with the
# mouse at its top left corner, where the headless host's arrow starts too.
focus_tamo() {
    wait_tamo_window
    focus "$win"
    xdotool mousemove --window "$win" 0 0
    sleep 0.3
}

# After another window had the keys, only a click brings them back to the
# editor's window: clicks the editor at ($1, $2).
click_tamo() {
    wait_tamo_window
    focus "$win"
    xdotool mousemove --window "$win" "$1" "$2" click 1
    sleep 0.3
}

# Presses keys one at a time, with time for the editor to draw.
keys() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.15
    done
}

# Presses key $2 while modifier $1 is held. The editor polls the modifiers
# when the key's message arrives, so they stay down until it has been read.
chord() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool key "$2"
    sleep 0.3
    xdotool keyup "$1"
    sleep 0.15
}

# Waits until file $1 holds exactly the bytes of file $2.
wait_file() {
    poll 0.1 cmp -s "$1" "$2" && return 0
    echo "expected:"; od -c "$2" | head
    echo "found:"; od -c "$1" 2>/dev/null | head
    fail "$(basename "$1") is not as expected"
}

# The window's picture as a PPM file.
snap() {
    xwd -silent -id "$1" | xwdtopnm 2>/dev/null >"$2"
}

# The picture of the editor's window ($win) below the top two button rows,
# whose clock and auto-save countdown change on their own, into file $1.
text_picture() { snap "$win" /dev/stdout | pamcut -top 31 >"$1" 2>/dev/null; }
# Waits until the picture holds still for two looks (drawn, and drawing
# nothing more).
still() {
    text_picture "$out/now.ppm"
    [ -s "$out/now.ppm" ] && cmp -s "$out/now.ppm" "$out/last.ppm" && return 0
    mv "$out/now.ppm" "$out/last.ppm"
    return 1
}
wait_still() {
    rm -f "$out/last.ppm"
    poll 0.1 still || fail "the window's picture does not settle"
}

# The headless host's picture of file $1 after the script lines $2..., in
# $out/headless.ppm.
headless_picture() {
    local file=$1
    shift
    { printf '%s\n' "$@"; printf 'screenshot %s\n' "$out/headless.png"; } >"$out/script.txt"
    # A folder of its own, holding only the file: what the Wine run left beside
    # it (its recovery journal) would be offered to the headless run.
    local dir=$out/headless-work
    rm -rf "$dir" && mkdir -p "$dir" && cp "$work/$file" "$dir/"
    (cd "$dir" && "$native_tamo" --headless --script "$out/script.txt" -- "$file") ||
        fail "the headless run failed"
    pngtopnm "$out/headless.png" >"$out/headless.ppm"
}

# Whether picture $1 agrees with the headless host's of the same file $2
# after the script lines $3...: below the top two button rows, which hold
# the clock and the auto-save countdown.
same_as_headless() {
    local ppm=$1
    shift
    headless_picture "$@"
    cmp -s <(pamcut -top 31 <"$ppm") <(pamcut -top 31 <"$out/headless.ppm")
}
