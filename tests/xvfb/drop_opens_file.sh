#!/bin/bash
# A file dropped on the window (XDND, as a file manager drops it) opens as F3
# would: the title names it; two files dropped at once open none.
. "$(dirname "$0")/xvfb_lib.bash"
x11_drop=$(dirname "$x11_close")/tamo_x11_drop
[ -x "$x11_drop" ] || fail "$x11_drop is not built"
enter_work_dir
printf 'first\r\n' >a.txt
printf 'cat\r\n' >кот.txt
start_xvfb
start_tamo a.txt
wait_window
wait_title "a.txt - Tamo editor  ver 1.02"
"$x11_drop" "$win" "$work/кот.txt" || fail "the window did not take the drop"
wait_title "кот.txt - Tamo editor  ver 1.02"
"$x11_drop" "$win" "$work/a.txt" "$work/кот.txt" || fail "the window did not take the second drop"
# An x typed after the drop changes the text the drop left current, once
# the drop has been taken: still кот.txt.
xdotool windowfocus --sync "$win"
xdotool key x
wait_title "*кот.txt - Tamo editor  ver 1.02"
kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended"
echo ok
