#!/bin/bash
# Alt+F9 and Alt+Insert reach the editor and do not end it; closing the
# window ends it with status 0.
. "$(dirname "$0")/xvfb_lib.bash"
start_xvfb
start_tamo
wait_window
xdotool windowfocus --sync "$win"
# The help that F1 opens after them is drawn only once they have been taken.
mark_picture
xdotool key alt+F9 alt+Insert F1
wait_redrawn "Alt+F9, Alt+Insert and F1"
kill -0 "$tamo_pid" 2>/dev/null || fail "Alt+F9 or Alt+Insert ended the editor"
xdotool key Escape
"$x11_close" "$win"
wait_tamo_exit
[ "$status" = 0 ] || fail "closing the window gave status $status"
echo "ok"
