#!/bin/bash
# Printing through the Windows print dialog onto a real CUPS queue, which
# Wine offers as a printer: a two-page text arrives as two A4 pages of a
# document titled Tamo_print; with 2 copies chosen in the dialog the driver
# makes them (four pages arrive), the editor drawing the job once.
. "$(dirname "$0")/wine_lib.bash"
. "$(dirname "$0")/../cups_queue.bash"
chmod 755 "$out"
chmod 777 "$work"
cups_pid=
trap '[ -n "$cups_pid" ] && kill "$cups_pid" 2>/dev/null && wait "$cups_pid" 2>/dev/null; cleanup' EXIT
start_cups_queue "$out/cups" "$work/arrived.pdf" >"$out/cups.why" || fail "$(cat "$out/cups.why")"
for i in $(seq 1 150); do printf 'Line %d of the text to print\r\n' "$i"; done >"$work/long.txt"
start_xvfb
start_tamo long.txt
focus_tamo
# Prints through the Print button (font menu: Normal; resolution menu:
# 300 dpi) and the dialog, with the keys $@ pressed in the dialog first.
print_text() {
    mark_picture
    xdotool mousemove --window "$win" 220 8 click 1
    wait_redrawn "the print button"
    keys Down Down Return Down Down Return
    focus_named Print
    keys "$@" Return  # the queue is the only printer
}
print_text
info=$(wait_pdf "$work/arrived.pdf") || fail "no PDF arrived"
grep -q '^Pages: *2$' <<<"$info" || fail "the PDF is not two pages: $info"
grep -q '(A4)' <<<"$info" || fail "the PDF is not A4: $info"
grep -q '^Title: *Tamo_print$' <<<"$info" || fail "the PDF is not titled Tamo_print: $info"
rm -f "$work/arrived.pdf"
focus_tamo
print_text alt+c 2  # the copies field, its 1 selected, becomes 2
info=$(wait_pdf "$work/arrived.pdf") || fail "no PDF arrived of the print with 2 copies"
grep -q '^Pages: *4$' <<<"$info" || fail "2 copies of two pages are not four pages: $info"
echo "two A4 pages titled Tamo_print; 2 copies are four pages"
