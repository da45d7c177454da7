#!/bin/bash
# The desktop window: its title (an unnamed text), its icon and a 640 x 480
# client area.
. "$(dirname "$0")/xvfb_lib.bash"
start_xvfb
start_tamo
wait_window
title=$(xdotool getwindowname "$win")
[ "$title" = "Noname - Tamo editor  ver 1.02" ] || fail "title is '$title'"
geometry=$(xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$geometry" = 640x480 ] || fail "client area is $geometry"
# The window carries the editor's 64-pixel icon for the task bar.
icon=$(xprop -id "$win" _NET_WM_ICON | head -1)
[[ "$icon" == *"Icon (64 x 64)"* ]] || fail "the window's icon is '$icon'"
kill -0 "$tamo_pid" || fail "the editor ended on its own"
echo "ok: '$title', $geometry"
