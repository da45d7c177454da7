#!/bin/bash
# The Win32 window under Wine: its title, a 640 x 480 client area, and a
# Russian text (code page 866) drawn as the headless host draws it.
. "$(dirname "$0")/wine_lib.bash"
# "Привет, мир" and "Съешь же ещё этих мягких французских булок" in CP866.
printf '\x8f\xe0\xa8\xa2\xa5\xe2, \xac\xa8\xe0\r\n\x91\xea\xa5\xe8\xec \xa6\xa5 \xa5\xe9\xf1 \xed\xe2\xa8\xe5 \xac\xef\xa3\xaa\xa8\xe5 \xe4\xe0\xa0\xad\xe6\xe3\xa7\xe1\xaa\xa8\xe5 \xa1\xe3\xab\xae\xaa\r\n' >"$work/ru.txt"
start_xvfb
start_tamo ru.txt
focus_tamo
geometry=$(xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$geometry" = 640x480 ] || fail "client area is $geometry"
wait_still
snap "$win" "$out/wine.ppm"
pnmtopng "$out/wine.ppm" >"$build/wine-russian.png"
if [ -n "$native_tamo" ]; then
    same_as_headless "$out/wine.ppm" ru.txt ||
        fail "the picture differs from the headless host's (see $build/wine-russian.png)"
fi
echo "'$(xdotool getwindowname "$win")', $geometry, picture in $build/wine-russian.png"
