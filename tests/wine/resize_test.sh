#!/bin/bash
# Resizing the Wine window lays the editor out again at the new client size,
# as the headless host draws it at that size; a tiny size is held at the
# smallest layout.
. "$(dirname "$0")/wine_lib.bash"
printf 'one\r\ntwo\r\n' >"$work/t.txt"
start_xvfb
start_tamo t.txt
focus_tamo
mark_picture
xdotool windowsize "$win" 800 600
wait_redrawn "the resize to 800 x 600"
snap "$win" "$out/wine.ppm"
size=$(pnmfile "$out/wine.ppm" | grep -o '[0-9]* by [0-9]*')
[ "$size" = "800 by 600" ] || fail "the window is $size"
pnmtopng "$out/wine.ppm" >"$build/wine-800x600.png"
if [ -n "$native_tamo" ]; then
    same_as_headless "$out/wine.ppm" t.txt "resize 800 600" ||
        fail "the picture differs from the headless host's (see $build/wine-800x600.png)"
fi
# Nothing below the buttons shows at 5 x 5: the picture at 640 x 480 after
# it is drawn once the tiny size has been taken.
mark_picture
xdotool windowsize "$win" 5 5
xdotool windowsize "$win" 640 480
wait_redrawn "the resizes to 5 x 5 and 640 x 480"
kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended after a tiny size"
echo "laid out at 800 x 600 and back"
