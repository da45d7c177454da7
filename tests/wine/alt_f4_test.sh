#!/bin/bash
# Alt+F4 reaches the editor as a window close: with changes the question
# comes first (Esc stays, D ends with the file as it was); without changes
# it ends at once.
. "$(dirname "$0")/wine_lib.bash"
printf 'abc\r\n' >"$work/t.txt"
cp "$work/t.txt" "$out/unchanged"
start_xvfb
start_tamo t.txt
focus_tamo
keys Down n
mark_picture
chord alt F4
wait_redrawn Alt+F4
kill -0 "$tamo_pid" 2>/dev/null || fail "Alt+F4 with changes ended the editor without asking"
mark_picture
keys Escape
wait_redrawn "Esc at the question"
kill -0 "$tamo_pid" 2>/dev/null || fail "Esc at the question ended the editor"
mark_picture
chord alt F4
wait_redrawn "Alt+F4 again"
keys d
wait_tamo_exit
[ "$status" = 0 ] || fail "D ended with status $status"
cmp -s "$work/t.txt" "$out/unchanged" || fail "D changed the file"
start_tamo t.txt
focus_tamo
chord alt F4
wait_tamo_exit
[ "$status" = 0 ] || fail "Alt+F4 unchanged ended with status $status"
echo "asked with changes, Esc stays, D discards, unchanged ends at once"
