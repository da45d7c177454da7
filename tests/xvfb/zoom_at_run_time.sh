#!/bin/bash
# Ctrl+= and Ctrl+- (and Ctrl with the wheel) zoom the window's picture at
# run time: the window keeps its size and the layout follows, so the picture
# at zoom 2 is the one of a 320 x 240 client area, pixel for pixel doubled.
. "$(dirname "$0")/xvfb_lib.bash"
printf 'zoom me\r\n' >"$out/t.txt"
start_xvfb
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
headless() {
    printf 'screenshot %s\n' "$out/h.png" >"$out/script.txt"
    "$tamo" --headless --script "$out/script.txt" --size "$1" -- t.txt || fail "the headless run failed"
    pngtopnm "$out/h.png" | pamcut -top 31 >"$2"
}
headless 320x240 "$out/want2.ppm"
xdotool key ctrl+equal
sleep 0.5
snap_halved "$out/zoom2.ppm"
cmp -s "$out/zoom2.ppm" "$out/want2.ppm" || fail "Ctrl+= does not show the 320 x 240 layout doubled"
xdotool key ctrl+minus
sleep 0.3
xdotool keydown ctrl click 4 keyup ctrl  # the wheel away from the user
sleep 0.5
snap_halved "$out/wheel2.ppm"
cmp -s "$out/wheel2.ppm" "$out/want2.ppm" || fail "Ctrl+wheel does not zoom in"
xdotool key ctrl+minus
sleep 0.5
size=$(xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$size" = 640x480 ] || fail "the window changed its size to $size"
kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended"
echo ok
