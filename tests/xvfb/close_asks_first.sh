#!/bin/bash
# The frame's close button with unsaved changes shows the question over the
# real window (its picture is kept beside the editor, xvfb-close-question.png);
# Esc keeps the editor running, D then ends it and leaves the file as it was,
# and in a second run S saves before the end.
. "$(dirname "$0")/xvfb_lib.bash"
shots=$(dirname "$tamo")
work=$out/work
mkdir -p "$work"
cd "$work" || fail "no work directory"
printf 'first\r\n' >a.txt
start_xvfb

snap() { window_ppm | pnmtopng >"$1"; }
# Asks the window to close, as a window manager's close button does, and
# waits for what that draws.
close_window() {
    mark_picture
    "$x11_close" "$win"
    wait_redrawn "the close"
}
change_and_close() {
    start_tamo a.txt
    wait_window
    xdotool windowfocus --sync "$win"
    xdotool mousemove --window "$win" 12 76 click 1  # line 1, column 1
    mark_picture
    xdotool type --delay 40 new
    wait_redrawn "typing"
    close_window
    kill -0 "$tamo_pid" 2>/dev/null || fail "the close ended the editor without asking"
}

change_and_close
snap "$shots/xvfb-close-question.png"
mark_picture
xdotool key Escape
wait_redrawn "Esc at the question"
kill -0 "$tamo_pid" 2>/dev/null || fail "Esc at the question ended the editor"
close_window
xdotool key d
wait_tamo_exit
[ "$status" = 0 ] || fail "D ended with status $status"
[ "$(cat a.txt)" = "$(printf 'first\r\n')" ] || fail "D changed the file"

change_and_close
xdotool key s
wait_tamo_exit
[ "$status" = 0 ] || fail "S ended with status $status"
[ "$(cat a.txt)" = "$(printf 'newfirst\r\n')" ] || fail "S wrote $(od -An -c a.txt)"
echo "ok, the question in $shots/xvfb-close-question.png"
