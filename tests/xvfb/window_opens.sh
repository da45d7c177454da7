#!/bin/bash
# The desktop window: its title and a 640 x 480 client area.
. "$(dirname "$0")/xvfb_lib.bash"
start_xvfb
start_tamo
wait_window
title=$(xdotool getwindowname "$win")
[ "$title" = "Tamo editor  ver 1.02" ] || fail "title is '$title'"
geometry=$(xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$geometry" = 640x480 ] || fail "client area is $geometry"
kill -0 "$tamo_pid" || fail "the editor ended on its own"
echo "ok: '$title', $geometry"
