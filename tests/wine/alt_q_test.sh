#!/bin/bash
# Alt+Q saves the text and ends the program normally.
. "$(dirname "$0")/wine_lib.bash"
printf 'abc\r\n' >"$work/t.txt"
printf 'qabc\r\n' >"$out/expected"
start_xvfb
start_tamo t.txt
focus_tamo
keys Down q
chord alt q
wait_tamo_exit
[ "$status" = 0 ] || fail "Alt+Q ended with status $status"
wait_file "$work/t.txt" "$out/expected"
echo "saved, status 0"
