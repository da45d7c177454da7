#!/bin/bash
# Ctrl+Z and Ctrl+Shift+Z on the real window, with Caps Lock off and on: the
# physical Shift key, not the Shift flag that Caps Lock flips, tells undo
# from redo. Each state is saved with F2 and checked on disk.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
printf 'first\r\n' >a.txt

start_xvfb
start_tamo a.txt
wait_window
click_first_cell
saved_after a.txt 'xfirst\r\n' x
saved_after a.txt 'first\r\n' ctrl+z
saved_after a.txt 'xfirst\r\n' ctrl+shift+z
# Caps Lock goes off before each F2, which it would turn into Shift+F2.
saved_after a.txt 'first\r\n' Caps_Lock ctrl+z Caps_Lock
saved_after a.txt 'xfirst\r\n' Caps_Lock ctrl+shift+z Caps_Lock
keys alt+q
wait_tamo_exit
[ "$status" = 0 ] || fail "Alt+Q ended with status $status"
echo "ok"
