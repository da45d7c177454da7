#!/bin/bash
# --zoom 2 doubles the window; resizing it keeps the editor running, and
# closing it then still ends with status 0.
. "$(dirname "$0")/xvfb_lib.bash"
start_xvfb 1400x1000  # room for the zoomed window, whose picture is looked at
start_tamo --zoom 2
wait_window
size() { xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
[ "$(size)" = 1280x960 ] || fail "zoomed window is $(size)"
xdotool windowfocus --sync "$win"
mark_picture
for s in "700 500" "20 20" "1000 700"; do
    xdotool windowsize "$win" $s
done
# The help that F1 opens after the resizes is drawn once they have all been
# taken (at 20 x 20 nothing below the buttons shows).
xdotool key F1
wait_redrawn "the resizes, then F1"
kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended after resizing to 700x500, 20x20 and 1000x700"
"$x11_close" "$win"
wait_tamo_exit
[ "$status" = 0 ] || fail "closing the resized window gave status $status"
echo ok
