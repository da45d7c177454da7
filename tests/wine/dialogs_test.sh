#!/bin/bash
# The system's boxes and dialogs under Wine: a name that cannot be opened (a
# directory; a name not on disk is a new file) gives the Warning box, F3
# loads a file chosen in the open dialog, and Shift+F2 saves under a name
# typed into the save dialog.
. "$(dirname "$0")/wine_lib.bash"
printf 'xyz\r\n' >"$work/c.txt"
mkdir "$work/sub"
printf '1xyz\r\n' >"$out/expected"
start_xvfb
start_tamo sub
wait_named Warning
grep -qF "q_ui16 Q_str::load(q_pchr fname)\\\\Can't open\\\\sub" "$out/wine.log" ||
    fail "the warning text is not as expected: $(grep -F 'MSGBOX_OnInit' "$out/wine.log")"
dismiss Warning Return
click_tamo 12 76  # the first text line's first cell
keys F3
focus_entry Open
xdotool type c.txt
dismiss Open Return
click_tamo 12 76
keys 1
chord shift F2
focus_entry "Save As"
xdotool type d.txt
keys Return
wait_file "$work/d.txt" "$out/expected"
echo "warning shown; loaded and saved through the dialogs"
