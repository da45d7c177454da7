#!/bin/bash
# The desktop keys on the real window, with Caps Lock off and on: Ctrl+S
# saves (Caps Lock does not make it Ctrl+Shift+S), Ctrl+A and Ctrl+X cut the
# whole text to the X clipboard in one undo step, Ctrl+Right and
# Ctrl+Backspace work by words, and Ctrl+Q quits once nothing is unsaved.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
printf 'alpha beta\n' >a.txt

start_xvfb
start_tamo a.txt
wait_window
click_first_cell
saved_after a.txt 'alpha xbeta\n' ctrl+Right x
keys Caps_Lock
# With Caps Lock on: the word before the cursor goes, and Ctrl+S still saves.
keys ctrl+BackSpace ctrl+s
wait_bytes a.txt 'alpha beta\n' "after Ctrl+Backspace and Ctrl+S under Caps Lock"
keys Caps_Lock ctrl+a ctrl+x
clip=
cut() { clip=$(xclip -o -selection clipboard 2>/dev/null) && [ "$clip" = 'alpha beta' ]; }
poll 0.1 cut || fail "the clipboard holds '$clip' after Ctrl+A Ctrl+X"
saved_after a.txt '' ctrl+s
saved_after a.txt 'alpha beta\n' ctrl+z ctrl+s
keys ctrl+q
wait_tamo_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "ok"
