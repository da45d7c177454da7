#!/bin/bash
# Keys typed into the Wine window edit the file named on the command line
# (a name with a blank, which Windows passes quoted) and F2 saves it: Latin
# letters, then Russian ones after both Shift keys switched the layout (the
# editor polls left and right Shift apart).
. "$(dirname "$0")/wine_lib.bash"
printf 'abc\r\n' >"$work/my text.txt"
# "xy", then "привет" (g h b d t n on the Russian layout) in CP866, then abc.
printf 'xy\xaf\xe0\xa8\xa2\xa5\xe2abc\r\n' >"$out/expected"
start_xvfb
start_tamo "my text.txt"
focus_tamo
keys Down x y
# Both Shift keys together; the right one by its raw key code.
xdotool keydown Shift_L keydown 62
sleep 0.3
xdotool keyup 62 keyup Shift_L
sleep 0.3
keys g h b d t n F2
wait_file "$work/my text.txt" "$out/expected"
echo "typed, saved by F2"
