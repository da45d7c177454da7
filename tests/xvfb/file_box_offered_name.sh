#!/bin/bash
# The drawn open and save boxes offer the current name marked: the first
# typed character replaces it, Right keeps it for editing.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
printf 'first\n' >a.txt
printf 'ru text\n' >ru.txt

start_xvfb
start_tamo a.txt
wait_window
click_first_cell
# F3 offers a.txt; "ru.txt" typed over it opens ru.txt.
keys F3
xdotool type --delay 40 ru.txt
keys Return
click_first_cell
saved_after ru.txt 'zru text\n' z
# Shift+F2 offers ru.txt; after Right the typing goes on at its end.
keys shift+F2 Right
xdotool type --delay 40 x
keys Return
wait_bytes ru.txtx 'zru text\n'
[ "$(cat a.txt)" = first ] || fail "a.txt changed"
keys alt+z
wait_tamo_exit
echo "ok"
