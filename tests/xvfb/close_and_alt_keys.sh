#!/bin/bash
# Alt+F9 and Alt+Insert reach the editor and do not end it; closing the
# window ends it with status 0.
. "$(dirname "$0")/xvfb_lib.bash"
start_xvfb
start_tamo
wait_window
xdotool windowfocus --sync "$win"
xdotool key alt+F9 alt+Insert
sleep 0.5
kill -0 "$tamo_pid" 2>/dev/null || fail "Alt+F9 or Alt+Insert ended the editor"
"$x11_close" "$win"
wait_tamo_exit
[ "$status" = 0 ] || fail "closing the window gave status $status"
echo "ok"
