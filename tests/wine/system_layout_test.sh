#!/bin/bash
# Under the desktop's Russian layout (`setxkbmap ru`, set before the Wine
# server starts, which reads the layout once), the keys of "привет ёж" type
# those letters through Windows' character messages: stored in CP866. Keys
# go by raw key code, since xdotool remaps keysyms the layout lacks.
. "$(dirname "$0")/wine_lib.bash"
printf 'x\r\n' >"$work/ru.txt"
printf 'x\xaf\xe0\xa8\xa2\xa5\xe2 \xf1\xa6\r\n' >"$out/expected"
start_xvfb
# A server still running from the test before would keep its layout.
wineserver -k 2>/dev/null
wineserver -w
setxkbmap ru || fail "setxkbmap ru"
start_tamo ru.txt
focus_tamo
keys Down End End
# g h b d t n, Space, the grave key and ; are п р и в е т, ё ж on ЙЦУКЕН.
keys 42 43 56 40 28 57 65 49 47 F2
wait_file "$work/ru.txt" "$out/expected"
echo "typed in the Russian layout, saved by F2"
