#!/bin/bash
# The zoom and the window's size are kept for the next run: a window zoomed
# with Ctrl+= (which doubles it) and closed opens again zoomed, at its size;
# a --zoom given wins over the kept one. The settings are the test's own
# (xvfb_lib.bash).
. "$(dirname "$0")/xvfb_lib.bash"
cd "$out" || fail "no scratch directory"
printf 'kept\r\n' >t.txt
start_xvfb 1600x1200
close_unchanged() {
    "$x11_close" "$win"
    wait_tamo_exit
    [ "$status" = 0 ] || fail "the editor ended with $status"
}

start_tamo t.txt
wait_window
xdotool windowfocus --sync "$win"
xdotool key ctrl+equal
wait_size 1280x960 "after Ctrl+="
close_unchanged
settings=$XDG_CONFIG_HOME/tamo/settings.txt
grep -q '^zoom = 2$' "$settings" || fail "no zoom kept: $(cat "$settings")"
grep -q '^window = 640x480$' "$settings" || fail "no window size kept: $(cat "$settings")"

start_tamo t.txt
wait_window
wait_size 1280x960 "the kept zoom and size opened again"
close_unchanged

start_tamo --zoom 1 t.txt
wait_window
wait_size 640x480 "opened with --zoom 1"
close_unchanged
echo ok
