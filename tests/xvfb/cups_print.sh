#!/bin/bash
# Printing through a real CUPS queue: a scheduler of our own (cupsd -f on a
# private socket) with a file: queue of the Generic PDF Printer driver, a
# two-page text printed through the print dialog's printer entry, and the
# PDF that arrives checked: two A4 pages titled Tamo_print.
. "$(dirname "$0")/xvfb_lib.bash"
for tool in cupsd lpadmin lpstat lp pdfinfo; do
    command -v "$tool" >/dev/null || fail "$tool is missing (cups, cups-client, printer-driver-cups-pdf, poppler-utils)"
done
ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd

# The scheduler runs its filters as the user lp: its directories are open.
chmod 755 "$out"
cups=$out/cups
mkdir -p "$cups"/{etc,spool,cache,state,log} "$out/work"
chmod 777 "$cups"/* "$out/work"
cat >"$cups/etc/cupsd.conf" <<CONF
Listen $cups/cups.sock
Browsing No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$cups/etc/cups-files.conf" <<CONF
ServerRoot $cups/etc
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/spool
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
FileDevice Yes
Sandboxing Relaxed
CONF
cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cups_pid=$!
trap 'kill "$cups_pid" 2>/dev/null; wait "$cups_pid" 2>/dev/null; cleanup' EXIT
export CUPS_SERVER=$cups/cups.sock
# lpstat exits 0 even when no scheduler answers: read what it says.
for _ in $(seq 100); do
    [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && break
    sleep 0.05
done
[ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] || fail "cupsd did not start: $(cat "$cups/log/cupsd.out")"
lpadmin -p tamo_test -E -v "file://$out/work/arrived.pdf" -m "$ppd" -o PageSize=A4 2>/dev/null ||
    fail "lpadmin could not make the queue"
[ "$(lpstat -e)" = tamo_test ] || fail "lpstat -e lists '$(lpstat -e)'"

start_xvfb
cd "$out/work" || fail "no work directory"
for i in $(seq 1 150); do printf 'Line %d of the text to print\r\n' "$i"; done >long.txt
start_tamo long.txt
win=$(wait_window)
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 300 250 click 1
# Print button; font menu: Normal; resolution menu: 300 dpi; print dialog:
# the printer below "PDF file".
xdotool mousemove --window "$win" 220 8 click 1
xdotool key --delay 60 Down Down Return Down Down Return
sleep 0.3
xdotool key --delay 60 Down Return
for _ in $(seq 100); do
    [ -s arrived.pdf ] && pdfinfo arrived.pdf >/dev/null 2>&1 && break
    sleep 0.1
done
info=$(pdfinfo arrived.pdf 2>&1) || fail "no PDF arrived: $info; $(tail -5 "$cups/log/error_log" 2>/dev/null)"
grep -q '^Pages: *2$' <<<"$info" || fail "the PDF is not two pages: $info"
grep -q '(A4)' <<<"$info" || fail "the PDF is not A4: $info"
grep -q '^Title: *Tamo_print$' <<<"$info" || fail "the PDF is not titled Tamo_print: $info"
ls /tmp/tamo_print_* >/dev/null 2>&1 && fail "the temporary print file was left behind"
xdotool key alt+z
wait_tamo_exit
[ "$status" = 0 ] || fail "Alt+Z ended with status $status"
echo "ok"
