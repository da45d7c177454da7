#!/bin/bash
# Alt+X ends the editor at once with its message and a non-zero status.
. "$(dirname "$0")/xvfb_lib.bash"
start_xvfb
start_tamo
win=$(wait_window)
xdotool windowfocus --sync "$win"
xdotool key alt+x
wait_tamo_exit
[ "$status" != 0 ] || fail "Alt+X ended with status 0"
grep -qxF " User Alt-X pressed , programm terminated." "$out/stderr" || fail "the Alt-X message is missing"
echo "ok: status $status"
