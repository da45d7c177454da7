#!/bin/bash
# The typography case's Windows-1251 text at --zoom 3: the window shows the
# golden 640 x 480 picture (tests/e2e/typography) with every pixel 3 x 3,
# below the clock row.
. "$(dirname "$0")/xvfb_lib.bash"
case_dir=$(cd "$(dirname "$0")/../e2e/typography" && pwd)
cp "$case_dir/w.txt" "$out/"
pngtopnm "$case_dir/expected/win1251.png" | pamcut -top 31 >"$out/want.ppm"
start_xvfb 2048x1536
cd "$out" || fail "no scratch directory"
start_tamo --zoom 3 --code-page 1251 -- w.txt
wait_window
xdotool mousemove --window "$win" 0 0
# The window's picture reduced by 3, in 8-bit samples, without the clock
# row. Taken from the root window, as xwdtopnm misreads SDL's own window.
zoomed_is_golden() {
    local x y w h
    read -r x y w h < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    [ "$w" = 1920 ] && [ "$h" = 1440 ] || return 1
    xwd -silent -root | xwdtopnm 2>/dev/null | pamcut -left "$x" -top "$y" -width "$w" -height "$h" |
        pamscale -reduce 3 2>/dev/null | pamdepth 255 | pamcut -top 31 >"$out/zoom3.ppm"
    cmp -s "$out/zoom3.ppm" "$out/want.ppm"
}
poll 0.2 zoomed_is_golden || fail "the window at zoom 3 is not the 640 x 480 picture tripled"
echo ok
