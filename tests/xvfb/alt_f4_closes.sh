#!/bin/bash
# Alt+F4 closes the window as the desktop's close does: with changes the
# question comes first and D ends the editor with the file as it was;
# without changes it ends at once.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
printf 'first\r\n' >a.txt
start_xvfb
start_tamo a.txt
wait_window
click_first_cell
mark_picture
xdotool type --delay 40 new
wait_redrawn typing
mark_picture
xdotool key alt+F4
wait_redrawn Alt+F4
kill -0 "$tamo_pid" 2>/dev/null || fail "Alt+F4 with changes ended the editor without asking"
xdotool key d
wait_tamo_exit
[ "$status" = 0 ] || fail "D ended with status $status"
[ "$(cat a.txt)" = "$(printf 'first\r\n')" ] || fail "D changed the file"
start_tamo a.txt
wait_window
xdotool windowfocus --sync "$win"
xdotool key alt+F4
wait_tamo_exit
[ "$status" = 0 ] || fail "Alt+F4 unchanged ended with status $status"
echo "ok"
