#!/bin/bash
# The frame's close (WM_DELETE_WINDOW, as a desktop's close button sends it)
# with unsaved changes shows the question over the Wine window, drawn as the
# headless host draws it (picture kept as wine-close-question.png); Esc keeps
# the editor running, D then ends it with the file as it was, and in a second
# run S saves before the end.
. "$(dirname "$0")/wine_lib.bash"
[ -n "$native_tamo" ] || { echo "skipped: the close tool comes with the native build"; exit 77; }
x11_close=$(dirname "$native_tamo")/tamo_x11_close
[ -x "$x11_close" ] || fail "$x11_close is not built"
printf 'abc\r\n' >"$work/t.txt"
cp "$work/t.txt" "$out/unchanged"
printf 'newabc\r\n' >"$out/saved"
start_xvfb

# Starts the editor on t.txt, types "new" at the start of line 1 and asks
# the window to close: the editor must stay, asking.
change_and_close() {
    start_tamo t.txt
    focus_tamo
    keys Down n e w
    mark_picture
    "$x11_close" "$win"
    wait_redrawn "the close"
    kill -0 "$tamo_pid" 2>/dev/null || fail "the close ended the editor without asking"
}

change_and_close
snap "$win" "$out/question.ppm"
pnmtopng "$out/question.ppm" >"$build/wine-close-question.png"
same_as_headless "$out/question.ppm" t.txt "key Down" "type new" close ||
    fail "the question differs from the headless host's (see $build/wine-close-question.png)"
mark_picture
keys Escape
wait_redrawn "Esc at the question"
kill -0 "$tamo_pid" 2>/dev/null || fail "Esc at the question ended the editor"
mark_picture
"$x11_close" "$win"
wait_redrawn "the close again"
keys d
wait_tamo_exit
[ "$status" = 0 ] || fail "D ended with status $status"
cmp -s "$work/t.txt" "$out/unchanged" || fail "D changed the file"

change_and_close
keys s
wait_tamo_exit
[ "$status" = 0 ] || fail "S ended with status $status"
wait_file "$work/t.txt" "$out/saved"
echo "question shown (as headless, $build/wine-close-question.png), Esc stays, D discards, S saves"
