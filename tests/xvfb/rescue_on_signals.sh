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

# Starts the editor on a.txt (or $file, as ${as_user[@]} when set), types $1
# at the start of line 1 (none: no change), sends signal $2 and checks the
# exit status $3.
file=a.txt as_user=()
session() {
    if [ ${#as_user[@]} -gt 0 ]; then
        "${as_user[@]}" "$tamo" "$file" >"$out/stdout" 2>"$out/stderr" &
        tamo_pid=$!  # setpriv and env exec the editor: the same process
    else
        start_tamo "$file"
    fi
    wait_window
    xdotool windowfocus --sync "$win"
    # An emergency save left by the session before is offered: Esc leaves it.
    if [ -e "$file.save" ]; then
        keys Escape
    fi
    if [ -n "$1" ]; then
        xdotool mousemove --window "$win" 12 76 click 1
        mark_picture
        xdotool type --delay 40 "$1"
        wait_redrawn "typing $1"
    fi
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

# Ctrl+C and Ctrl+\ of a terminal save the text as SIGTERM does.
session int INT 130
[ "$(cat a.txt.save.2)" = "$(printf 'intfirst\r\n')" ] || fail "SIGINT: a.txt.save.2 holds $(od -An -c a.txt.save.2 2>&1)"
session quit QUIT 131
[ "$(cat a.txt.save.3)" = "$(printf 'quitfirst\r\n')" ] || fail "SIGQUIT: a.txt.save.3 holds $(od -An -c a.txt.save.3 2>&1)"

# A file in a directory the user cannot write: the text goes to the state
# directory, and standard error says where.
if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ]; then
    chmod 755 "$out" "$work"
    mkdir ro state
    printf 'first\r\n' >ro/b.txt
    chown nobody state
    file=ro/b.txt as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env XDG_STATE_HOME="$work/state")
    session far TERM 143
    [ "$(cat state/tamo/b.txt.save)" = "$(printf 'farfirst\r\n')" ] || fail "state/tamo/b.txt.save holds $(od -An -c state/tamo/b.txt.save 2>&1)"
    grep -q "is in $work/state/tamo/b.txt.save" "$out/stderr" || fail "standard error does not name the state directory"
    [ -z "$(ls ro | grep -v -x b.txt)" ] || fail "something was left beside ro/b.txt"
fi
echo ok
