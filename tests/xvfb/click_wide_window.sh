#!/bin/bash
# On a window 4000 pixels wide (about 400 columns) a click in the middle of
# column 300 (counted from 0) of the first line puts the cursor there: the X
# typed goes after the line's first 300 characters, as in the headless case
# click-wide-window. Through SDL the pointer's position is the window's.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
line=$(printf '%0400d' 0 | tr 0 .)
printf '%s\r\n' "$line" >t.txt
start_xvfb 4100x300
start_tamo t.txt
wait_window
# The whole window on the screen, so that the pointer reaches column 300.
mark_picture
xdotool windowmove "$win" 0 0 windowsize "$win" 4000 200
geometry() { xwininfo -id "$win" | awk '/Absolute upper-left [XY]:/ {p = p $4 ","} /Width:/ {w = $2} /Height:/ {h = $2} END {print p w "x" h}'; }
at_corner() { [ "$(geometry)" = 0,0,4000x200 ]; }
poll 0.05 at_corner || fail "the window is at $(geometry)"
wait_redrawn "the resize"
xdotool mousemove --window "$win" 3015 76 click 1
xdotool type --delay 40 X
xdotool key F2
wait_bytes t.txt "${line:0:300}X${line:300}\r\n" "(the X should follow the first 300 characters)"
"$x11_close" "$win"
wait_tamo_exit
echo ok
