#!/bin/bash
# Alt left down by a client that ended before the editor's window got the
# focus is not the editor's: Q then types a q instead of saving and ending,
# and the editor goes on after that Alt is released.
. "$(dirname "$0")/xvfb_lib.bash"
work=$out/work
mkdir -p "$work"
cd "$work" || fail "no work directory"
printf 'text\r\n' >t.txt

start_xvfb
xdotool keydown 64   # the left Alt, held by a client that goes away
start_tamo t.txt
wait_window
xdotool windowfocus --sync "$win"
mark_picture
xdotool key q
wait_redrawn Q
kill -0 "$tamo_pid" 2>/dev/null || fail "Q with the Alt held from before ended the editor"
# A letter typed after the release is drawn only once the release is taken.
mark_picture
xdotool keyup 64 key z
wait_redrawn "the release, then z"
kill -0 "$tamo_pid" 2>/dev/null || fail "releasing the Alt held from before ended the editor"
[ "$(od -An -c t.txt)" = "$(printf 'text\r\n' | od -An -c)" ] || fail "t.txt changed: $(od -An -c t.txt)"
echo "ok"
