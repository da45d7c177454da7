# A private CUPS scheduler for the printing tests: cupsd -f on a socket of
# its own with one file: queue "tamo_test" of the Generic PDF Printer
# driver, which writes each job as an A4 PDF to one file. Sourced by the
# tests that print through a real queue.

# Starts it with its files under directory $1 and the output PDF at $2;
# sets cups_pid (the caller ends it) and exports CUPS_SERVER. Prints why and
# returns 1 on failure.
start_cups_queue() {
    local cups=$1 pdf=$2
    local ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd tool
    for tool in cupsd lpadmin lpstat lp pdfinfo; do
        command -v "$tool" >/dev/null ||
            { echo "$tool is missing (cups, cups-client, printer-driver-cups-pdf, poppler-utils)"; return 1; }
    done
    # The scheduler runs its filters as the user lp: its directories are open.
    mkdir -p "$cups"/{etc,spool,cache,state,log}
    chmod 777 "$cups"/*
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
    export CUPS_SERVER=$cups/cups.sock
    # lpstat exits 0 even when no scheduler answers: read what it says.
    for _ in $(seq 100); do
        [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && break
        sleep 0.05
    done
    [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] ||
        { echo "cupsd did not start: $(cat "$cups/log/cupsd.out")"; return 1; }
    lpadmin -p tamo_test -E -v "file://$pdf" -m "$ppd" -o PageSize=A4 2>/dev/null ||
        { echo "lpadmin could not make the queue"; return 1; }
    [ "$(lpstat -e)" = tamo_test ] || { echo "lpstat -e lists '$(lpstat -e)'"; return 1; }
}

# Waits up to 20 s for a complete PDF at $1 and prints what pdfinfo says of
# it; returns 1 when none arrived.
wait_pdf() {
    for _ in $(seq 200); do
        [ -s "$1" ] && pdfinfo "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
