#!/bin/bash
# A file dropped on the window (XDND, as a file manager drops it) opens as F3
# would: the title names it; several dropped at once open each as a text of
# its own, the first shown, Ctrl+Tab going to the next.
. "$(dirname "$0")/xvfb_lib.bash"
x11_drop=$(dirname "$x11_close")/tamo_x11_drop
[ -x "$x11_drop" ] || fail "$x11_drop is not built"
enter_work_dir
printf 'first\r\n' >a.txt
printf 'cat\r\n' >кот.txt
printf 'b\r\n' >b.txt
printf 'c\r\n' >c.txt
start_xvfb
start_tamo a.txt
wait_window
wait_title "a.txt - Tamo editor  ver 1.02"
"$x11_drop" "$win" "$work/кот.txt" || fail "the window did not take the drop"
wait_title "кот.txt - Tamo editor  ver 1.02"
"$x11_drop" "$win" "$work/b.txt" "$work/c.txt" || fail "the window did not take the second drop"
wait_title "b.txt - Tamo editor  ver 1.02"
xdotool windowfocus --sync "$win"
keys ctrl+Tab
wait_title "c.txt - Tamo editor  ver 1.02"
keys ctrl+Tab
wait_title "кот.txt - Tamo editor  ver 1.02"
kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended"
echo ok
