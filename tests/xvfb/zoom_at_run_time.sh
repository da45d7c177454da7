#!/bin/bash
# Ctrl+= and Ctrl+- (and Ctrl with the wheel) zoom at run time: the window
# grows and shrinks with the zoom where the screen has room, so the picture
# at zoom 2 is the 640 x 480 one, pixel for pixel doubled; a zoom that would
# shrink the layout below 640 x 480 is refused.
. "$(dirname "$0")/xvfb_lib.bash"
printf 'zoom me\r\n' >"$out/t.txt"
start_xvfb 1600x1200
cd "$out" || fail "no scratch directory"
start_tamo t.txt
wait_window
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 0 0
sleep 0.3
# The picture halved, in 8-bit samples, without the two top rows (clock and
# countdown). Taken from the root window: xwdtopnm misreads the pixels of
# SDL's own window, whose visual differs from the screen's.
snap_halved() {
    local x y w h
    read -r x y w h < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    xwd -silent -root | xwdtopnm 2>/dev/null | pamcut -left "$x" -top "$y" -width "$w" -height "$h" |
        pamscale -reduce 2 2>/dev/null | pamdepth 255 | pamcut -top 31 >"$1"
}
printf 'screenshot %s\n' "$out/h.png" >"$out/script.txt"
"$tamo" --headless --script "$out/script.txt" -- t.txt || fail "the headless run failed"
pngtopnm "$out/h.png" | pamcut -top 31 >"$out/want2.ppm"
doubled() {
    snap_halved "$out/zoom2.ppm"
    cmp -s "$out/zoom2.ppm" "$out/want2.ppm"
}
xdotool key ctrl+equal
wait_size 1280x960 "after Ctrl+="
poll 0.2 doubled || fail "Ctrl+= does not show the 640 x 480 layout doubled"
xdotool key ctrl+equal  # zoom 3 leaves no room for 640 x 480 on the screen
xdotool key ctrl+minus
wait_size 640x480 "after Ctrl+= without room, then Ctrl+-"
xdotool keydown ctrl click 4 keyup ctrl  # the wheel away from the user
wait_size 1280x960 "after Ctrl+wheel"
poll 0.2 doubled || fail "Ctrl+wheel does not show the 640 x 480 layout doubled"
kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended"
echo ok
