#!/bin/bash
# The drawn open dialog types in the editor's layout: both Shift keys
# switch to Russian there too, and a file with a Cyrillic name is loaded;
# the window's title names it, with * while changed.
. "$(dirname "$0")/xvfb_lib.bash"
work=$out/work
mkdir -p "$work"
cd "$work" || fail "no work directory"
printf 'first\r\n' >a.txt
printf 'cat\r\n' >кот.txt

both_shifts() { xdotool keydown Shift_L keydown 62 keyup 62 keyup Shift_L; }

start_xvfb
start_tamo a.txt
wait_window
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 12 76 click 1

# F3 offers a.txt, marked; "кот.txt" typed as r j n replaces it.
mark_picture
keys F3
wait_redrawn F3
both_shifts
xdotool type --delay 40 rjn
both_shifts
xdotool type --delay 40 .txt
mark_picture
keys Return
wait_redrawn "Return in the open dialog"
# The loaded text is the Cyrillic file's: a letter typed on its first line
# and F2 write it back there.
xdotool mousemove --window "$win" 12 76 click 1
wait_title "кот.txt - Tamo editor  ver 1.02"
keys z
wait_title "*кот.txt - Tamo editor  ver 1.02"
keys F2
written_back() { [ "$(cat кот.txt)" = "$(printf 'zcat')" ]; }
poll 0.05 written_back || fail "кот.txt holds '$(od -An -c кот.txt | head -2)'"
[ "$(cat a.txt)" = "$(printf 'first\r')" ] || fail "a.txt changed"
wait_title "кот.txt - Tamo editor  ver 1.02"
keys alt+z
wait_tamo_exit
echo "ok"
