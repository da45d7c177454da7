#!/bin/bash
# Alt+X ends the program at once through the fatal exit's box, saving nothing.
. "$(dirname "$0")/wine_lib.bash"
printf 'abc\r\n' >"$work/t.txt"
cp "$work/t.txt" "$out/expected"
start_xvfb
start_tamo t.txt
focus_tamo
keys Down x
chord alt x
wait_named Error
grep -qF 'L" User Alt-X pressed , programm terminated."' "$out/wine.log" || fail "the Alt-X message is missing"
dismiss Error Return
wait_tamo_exit
[ "$status" != 0 ] || fail "Alt+X ended with status 0"
cmp -s "$work/t.txt" "$out/expected" || fail "the file was changed"
echo "message shown, status $status, file untouched"
