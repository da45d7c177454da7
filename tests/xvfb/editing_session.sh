#!/bin/bash
# A whole session on the real window: Russian typing with the language
# switch, F2, F11 to the system clipboard (read by xclip as UTF-8 Cyrillic),
# F12 of text another program put there, a file opened through the drawn
# dialog with the keyboard, printing to a PDF through the drawn print
# dialog, and Alt+Q. The files on disk are checked.
. "$(dirname "$0")/xvfb_lib.bash"
work=$out/work
mkdir -p "$work"
cd "$work" || fail "no work directory"
printf 'first\r\n' >a.txt
printf 'other file\r\nsecond line\r\n' >b.txt

# Sends keys to the window (a click first brings the keys back after another
# X program had the focus).
both_shifts() { xdotool keydown Shift_L keydown 62 keyup 62 keyup Shift_L; }

start_xvfb
start_tamo a.txt
wait_window
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 12 76 click 1   # line 1, column 1

both_shifts                    # Russian
xdotool type --delay 40 ghbdtn # "privet"
both_shifts                    # English again
keys F2
wait_bytes a.txt '\xaf\xe0\xa8\xa2\xa5\xe2first\r\n'

keys F11
clip=
copied() { clip=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$clip" ]; }
poll 0.1 copied
# The X clipboard carries LF line ends (the shell drops the last), not the file's CR LF.
[ "$clip" = 'приветfirst' ] || fail "clipboard holds '$clip'"

printf 'ЖУК ' | xclip -i -selection clipboard
xdotool mousemove --window "$win" 12 76 click 1
keys F12 F2  # the pasted line goes below the cursor's
wait_bytes a.txt '\xaf\xe0\xa8\xa2\xa5\xe2first\r\n\x86\x93\x8a \r\n'

# F3: the drawn open dialog offers a.txt, marked; typing replaces it.
mark_picture
keys F3
wait_redrawn F3
xdotool type --delay 40 b.txt
mark_picture
keys Return
wait_redrawn "Return in the open dialog"

# Print: font menu Enter (Condensed), resolution menu Enter (75 dpi), then
# the print dialog's PDF file entry with its offered name.
mark_picture
xdotool mousemove --window "$win" 220 8 click 1
keys Return Return
wait_redrawn "the print menus"
keys Return
poll 0.05 test -s Tamo_print.pdf
pages=$(pdfinfo Tamo_print.pdf 2>/dev/null | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || fail "Tamo_print.pdf has '$pages' pages"

keys Down z alt+q
wait_tamo_exit
[ "$status" = 0 ] || fail "Alt+Q ended with status $status"
wait_bytes b.txt 'zother file\r\nsecond line\r\n'
wait_bytes a.txt '\xaf\xe0\xa8\xa2\xa5\xe2first\r\n\x86\x93\x8a \r\n'
echo "ok"
