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
sleep 1
snap "$win" "$out/wine.ppm"
pnmtopng "$out/wine.ppm" >"$build/wine-russian.png"
if [ -n "$native_tamo" ]; then
    # The text window's area; the clock and the countdown elsewhere differ.
    printf 'screenshot %s\n' "$out/headless.png" >"$out/script.txt"
    (cd "$work" && "$native_tamo" --headless --script "$out/script.txt" -- ru.txt) ||
        fail "the headless run failed"
    text_area() { pamcut -left 2 -top 31 -width 636 -height 433; }
    text_area <"$out/wine.ppm" >"$out/wine-text.ppm"
    pngtopnm "$out/headless.png" | text_area >"$out/headless-text.ppm"
    cmp -s "$out/wine-text.ppm" "$out/headless-text.ppm" ||
        fail "the text area differs from the headless host's (see $build/wine-russian.png)"
fi
echo "'$(xdotool getwindowname "$win")', $geometry, picture in $build/wine-russian.png"
