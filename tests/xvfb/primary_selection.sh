#!/bin/bash
# The X primary selection on the real window: a middle click puts the
# cursor at the click and pastes what another program has selected (read
# through SDL's primary-selection calls), as F12 pastes the clipboard; a
# block marked in the editor is offered as the selection, which xclip reads.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
printf 'one\ntwo\n' >a.txt

start_xvfb
start_tamo a.txt
wait_window
printf 'from X' | xclip -i -selection primary
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 12 76 click 2  # line 1
saved_after a.txt 'one\nfrom X\ntwo\n'

# Line 1 marked as a block with F7 twice: the selection is its text.
xdotool mousemove --window "$win" 12 76 click 1
keys F7 F7
selection=
offered() { selection=$(xclip -o -selection primary 2>/dev/null) && [ "$selection" = one ]; }
poll 0.1 offered || fail "the primary selection holds '$selection', not the marked line"
keys alt+x
wait_tamo_exit
echo "ok"
