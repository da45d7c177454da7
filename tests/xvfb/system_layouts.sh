#!/bin/bash
# The desktop's keyboard layout types its own characters, each once: with
# `setxkbmap ru` the keys of "привет ёж" store those letters in a CP866
# text, and Ctrl+Z (the physical Z key) still undoes; with `de` AltGr+Q
# types @ and is no Alt+Q (save and end), and the keypad types digits with
# Num Lock on; with `pl` AltGr+X types ź and is no Alt+X (the fatal exit). Keys go by raw key code: xdotool would remap a
# keysym the layout lacks onto a spare key.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
start_xvfb

# Starts the editor on file $1 under layout $2 and clicks its first cell.
layout_session() {
    setxkbmap "$2" || fail "setxkbmap $2"
    start_tamo "$1"
    wait_window
    click_first_cell
}
# Ends the session and checks that the editor was still running.
end_session() {
    kill -0 "$tamo_pid" 2>/dev/null || fail "the editor ended under $1"
    kill "$tamo_pid"
    wait "$tamo_pid" 2>/dev/null
    tamo_pid=
}

# g h b d t n, Space, the grave key and ; are п р и в е т, ё ж on ЙЦУКЕН.
printf 'x\n' >ru.txt
layout_session ru.txt ru
saved_after ru.txt 'x\xaf\xe0\xa8\xa2\xa5\xe2 \xf1\xa6\n' End End 42 43 56 40 28 57 65 49 47
saved_after ru.txt 'x\n' ctrl+52
end_session ru

printf 'x\n' >de.txt
layout_session de.txt de
keys End End
xdotool keydown 108 key 24 keyup 108  # AltGr+Q
saved_after de.txt 'x@\n'
# With Num Lock on the keypad's 7 types its digit and moves nothing; off,
# it is Home again.
saved_after de.txt 'x@7\n' 77 79 77
saved_after de.txt 'ax@7\n' 79 38
end_session de

# ź is in none of the four pages: a UTF-8 text kept as bytes takes it.
printf '\xc5\x82\n' >pl.txt  # ł
layout_session pl.txt pl
click_first_cell  # the first click took the warning that no page holds the text away
keys End End
xdotool keydown 108 key 53 keyup 108  # AltGr+X
saved_after pl.txt '\xc5\x82\xc5\xba\n'
end_session pl
echo ok
