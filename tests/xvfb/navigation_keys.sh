#!/bin/bash
# The editing and moving keys on the real window, through the SDL host's
# key table: End, Home, the arrows, Delete, Backspace, keypad Enter, and the
# right-hand Shift, Ctrl and Alt. Each state is saved with F2 and checked
# on disk; right Alt with Q saves and ends.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
printf 'one\r\ntwo\r\nthree\r\n' >a.txt

start_xvfb
start_tamo a.txt
wait_window
click_first_cell
# The right-hand modifiers go by their keycodes (Shift 62, Ctrl 105, Alt
# 108): for the keysym Shift_R xdotool picks a key SDL does not take as it.
saved_after a.txt 'onez\r\ntwo\r\nthree\r\n' End End z  # the row's end, then the line's
saved_after a.txt 'onez\r\nytwo\r\nthree\r\n' Down Home y
saved_after a.txt 'onez\r\nytwo\r\nxthree\r\n' 105+End Home x
saved_after a.txt 'nez\r\nytwo\r\nxthree\r\n' 105+Home Home Delete
saved_after a.txt 'Anez\r\nytwo\r\nxthree\r\n' 62+a
saved_after a.txt 'A\r\nnez\r\nytwo\r\nxthree\r\n' KP_Enter
saved_after a.txt 'A\r\nnewz\r\nytwo\r\nxthree\r\n' Right Right w q BackSpace
keys Up Home Right Left v 108+q
wait_tamo_exit
[ "$status" = 0 ] || fail "right Alt with Q ended with status $status"
wait_bytes a.txt 'vA\r\nnewz\r\nytwo\r\nxthree\r\n'
echo "ok"
