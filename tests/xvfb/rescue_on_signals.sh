#!/bin/bash
# SIGTERM and SIGSEGV of a session with unsaved changes leave the text in
# NAME.save (NAME.save.1 when that is taken) and the file untouched; the
# editor ends as the signal ends it and says on standard error where the
# text went. An unchanged session leaves nothing.
. "$(dirname "$0")/xvfb_lib.bash"
work=$out/work
mkdir -p "$work"
cd "$work" || fail "no work directory"
printf 'first\r\n' >a.txt
start_xvfb

# Starts the editor on a.txt, types $1 at the start of line 1 (none: no
# change), sends signal $2 and checks the exit status $3.
session() {
    start_tamo a.txt
    wait_window
    xdotool windowfocus --sync "$win"
    if [ -n "$1" ]; then
        xdotool mousemove --window "$win" 12 76 click 1
        xdotool type --delay 40 "$1"
    fi
    sleep 0.5
    kill -"$2" "$tamo_pid"
    wait_tamo_exit
    [ "$status" = "$3" ] || fail "SIG$2 ended the editor with status $status, expected $3"
}
ulimit -c 0  # no core file for the SIGSEGV

session "" TERM 143
ls a.txt.save* >/dev/null 2>&1 && fail "an unchanged text was written out"
session new TERM 143
[ "$(cat a.txt.save)" = "$(printf 'newfirst\r\n')" ] || fail "a.txt.save holds $(od -An -c a.txt.save)"
grep -q "a.txt.save" "$out/stderr" || fail "standard error does not say where the text went"
session old SEGV 139
[ "$(cat a.txt.save.1)" = "$(printf 'oldfirst\r\n')" ] || fail "a.txt.save.1 holds $(od -An -c a.txt.save.1 2>&1)"
[ "$(cat a.txt.save)" = "$(printf 'newfirst\r\n')" ] || fail "the first rescue was overwritten"
[ "$(cat a.txt)" = "$(printf 'first\r\n')" ] || fail "the file itself changed"
echo ok
