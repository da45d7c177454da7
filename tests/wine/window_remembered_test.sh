#!/bin/bash
# The window's size is kept for the next run in the test's own settings: a
# window resized and ended with Alt+Z opens again at that size.
. "$(dirname "$0")/wine_lib.bash"
settings_args=(--settings cfg)
printf 'kept\r\n' >"$work/t.txt"
start_xvfb
start_tamo t.txt
focus_tamo
mark_picture
xdotool windowsize "$win" 700 500
wait_redrawn "the resize to 700 x 500"
chord alt z
wait_tamo_exit
grep -q '^window = 700x500' "$work/cfg/settings.txt" || fail "no size kept: $(cat "$work/cfg/settings.txt" 2>&1)"
start_tamo t.txt
focus_tamo
wait_still
snap "$win" "$out/again.ppm"
size=$(pnmfile "$out/again.ppm" | grep -o '[0-9]* by [0-9]*')
[ "$size" = "700 by 500" ] || fail "the kept size opens as $size"
echo "opened again at 700 x 500"
