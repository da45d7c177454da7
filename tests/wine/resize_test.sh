#!/bin/bash
# Resizing the Wine window lays the editor out again at the new client size,
# as the headless host draws it at that size; a tiny size is held at the
# smallest layout.
. "$(dirname "$0")/wine_lib.bash"
printf 'one\r\ntwo\r\n' >"$work/t.txt"
start_xvfb
start_tamo t.txt
focus_tamo
xdotool windowsize "$win" 800 600
sleep 1.5
snap "$win" "$out/wine.ppm"
size=$(pnmfile "$out/wine.ppm" | grep -o '[0-9]* by [0-9]*')
[ "$size" = "800 by 600" ] || fail "the window is $size"
pnmtopng "$out/wine.ppm" >"$build/wine-800x600.png"
if [ -n "$native_tamo" ]; then
    same_as_headless "$out/wine.ppm" t.txt "resize 800 600" ||
        fail "the picture differs from the headless host's (see $build/wine-800x600.png)"
fi
xdotool windowsize "$win" 5 5
sleep 1
kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended at a tiny size"
xdotool windowsize "$win" 640 480
sleep 1
kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended"
echo "laid out at 800 x 600 and back"
