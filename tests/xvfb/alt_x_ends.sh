#!/bin/bash
# Alt+X ends the editor at once with its message and a non-zero status,
# with the left Alt and with the right one (raw keycode 108).
. "$(dirname "$0")/xvfb_lib.bash"
start_xvfb
for keys in "key alt+x" "keydown 108 key x keyup 108"; do
    start_tamo
    wait_window
    xdotool windowfocus --sync "$win"
    xdotool $keys
    wait_tamo_exit
    [ "$status" != 0 ] || fail "$keys ended with status 0"
    grep -qxF " User Alt-X pressed , programm terminated." "$out/stderr" || fail "$keys: the Alt-X message is missing"
done
echo "ok: status $status"
