#!/bin/bash
# Printing through a real CUPS queue: a scheduler of our own (cupsd -f on a
# private socket) with a file: queue of the Generic PDF Printer driver, a
# two-page text printed through the print dialog's printer entry, and the
# PDF that arrives checked: two A4 pages titled Tamo_print.
. "$(dirname "$0")/xvfb_lib.bash"
. "$(dirname "$0")/../cups_queue.bash"
chmod 755 "$out"
mkdir -p "$out/work"
chmod 777 "$out/work"
cups=$out/cups cups_pid=
trap '[ -n "$cups_pid" ] && kill "$cups_pid" 2>/dev/null && wait "$cups_pid" 2>/dev/null; cleanup' EXIT
start_cups_queue "$cups" "$out/work/arrived.pdf" >"$out/cups.why" || fail "$(cat "$out/cups.why")"

start_xvfb
cd "$out/work" || fail "no work directory"
for i in $(seq 1 150); do printf 'Line %d of the text to print\r\n' "$i"; done >long.txt
start_tamo long.txt
wait_window
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 300 250 click 1
# Print button; font menu: Normal; resolution menu: 300 dpi; print dialog:
# the printer below "PDF file".
xdotool mousemove --window "$win" 220 8 click 1
xdotool key --delay 60 Down Down Return Down Down
mark_picture
xdotool key Return
wait_redrawn "the resolution menu's Return"
xdotool key --delay 60 Down Return
info=$(wait_pdf arrived.pdf) || fail "no PDF arrived: $info; $(tail -5 "$cups/log/error_log" 2>/dev/null)"
grep -q '^Pages: *2$' <<<"$info" || fail "the PDF is not two pages: $info"
grep -q '(A4)' <<<"$info" || fail "the PDF is not A4: $info"
grep -q '^Title: *Tamo_print$' <<<"$info" || fail "the PDF is not titled Tamo_print: $info"
ls "${TMPDIR:-/tmp}/tamo_print_${tamo_pid}_"* >/dev/null 2>&1 && fail "the temporary print file was left behind"
xdotool key alt+z
wait_tamo_exit
[ "$status" = 0 ] || fail "Alt+Z ended with status $status"
echo "ok"
