#!/bin/bash
# On a display of 192 DPI with room for it the editor starts at zoom 2: a
# 1280 x 960 window showing the 640 x 480 picture doubled; --zoom 1 wins
# over the DPI. Xvfb's RandR screen has no physical size: SDL reads the DPI
# of the core protocol's screen instead.
. "$(dirname "$0")/xvfb_lib.bash"
export SDL_VIDEO_X11_XRANDR=0
printf 'sharp\r\n' >"$out/t.txt"
cd "$out" || fail "no scratch directory"
start_xvfb 1600x1200 192
start_tamo t.txt
wait_window
wait_size 1280x960 "at 192 DPI"
xdotool mousemove --window "$win" 0 0  # where the headless host's arrow is
printf 'screenshot %s\n' "$out/h.png" >"$out/script.txt"
"$tamo" --headless --script "$out/script.txt" -- t.txt || fail "the headless run failed"
pngtopnm "$out/h.png" | pamcut -top 31 | pamscale 2 | pamdepth 255 >"$out/want.ppm"
doubled() {
    local x y
    read -r x y < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        END {print x, y}')
    xwd -silent -root | xwdtopnm 2>/dev/null | pamcut -left "$x" -top "$((y + 62))" -width 1280 -height 898 |
        pamdepth 255 >"$out/got.ppm"
    cmp -s "$out/got.ppm" "$out/want.ppm"
}
poll 0.2 doubled || fail "the window is not the headless picture doubled"
"$x11_close" "$win"
wait_tamo_exit
start_tamo --zoom 1 t.txt
wait_window
wait_size 640x480 "with --zoom 1 at 192 DPI"
"$x11_close" "$win"
wait_tamo_exit
echo ok
