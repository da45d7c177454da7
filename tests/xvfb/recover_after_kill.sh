#!/bin/bash
# kill -9 of the SDL editor after typing (the recovery journal written,
# nothing saved): the next start on the file offers the text back and R
# gives it, typed characters and all; so for two unnamed texts, each; a file
# changed since gives the text as NAME.recovered; a second editor on a
# file whose editor still runs offers nothing and just edits.
. "$(dirname "$0")/xvfb_lib.bash"
enter_work_dir
export XDG_STATE_HOME=$work/state
start_xvfb
typed=$(head -c 500 /dev/zero | tr '\0' q)

# Waits until file $1 (or one of the files the pattern $1 names) holds the
# string $2 (the journal written).
# shellcheck disable=SC2086 # $1 may be a pattern
holds() { grep -qs "$2" $1; }
wait_journal() { poll 0.05 holds "$1" "$2" || fail "no journal $1 holding the typed text"; }
killed() {
    kill -9 "$tamo_pid"
    wait_tamo_exit
    [ "$status" = 137 ] || fail "kill -9 ended the editor with status $status"
}
# Starts the editor on $1 (none: unnamed), types $2 at the first cell and
# kills it once the journal $3 (PID in it: the editor's) holds what was typed.
typed_then_killed() {
    start_tamo $1
    wait_window
    click_first_cell
    xdotool type --delay 4 "$2"
    wait_journal "${3//PID/$tamo_pid}" "$2"
    killed
}

printf 'first\r\n' >a.txt
typed_then_killed a.txt "$typed" a.txt.tamo-recover
[ "$(cat a.txt)" = "$(printf 'first\r\n')" ] || fail "the file changed"
start_tamo a.txt
wait_window
xdotool windowfocus --sync "$win"
keys r F2
wait_bytes a.txt "${typed}first\r\n" "after R and F2"
"$x11_close" "$win"
wait_tamo_exit
[ ! -e a.txt.tamo-recover ] || fail "the journal outlived the save"

# Two texts without a name (the second by Ctrl+N): each has a journal of
# its own in the state directory, and the next start offers each.
start_tamo
wait_window
click_first_cell
xdotool type --delay 4 unnamed
keys ctrl+n
xdotool type --delay 4 other
journals="$XDG_STATE_HOME/tamo/Noname-$tamo_pid-*.tamo-recover"
wait_journal "$journals" unnamed
wait_journal "$journals" other
killed
start_tamo
wait_window
xdotool windowfocus --sync "$win"
mark_picture
keys r
wait_redrawn "R at the first recovery question"
mark_picture
keys r
wait_redrawn "R at the second recovery question"
# The recovered texts are the editor's: SIGTERM writes them out.
kill -TERM "$tamo_pid"
wait_tamo_exit
saved=$(cat Noname.save Noname.save.1 2>&1 | sort | tr '\n' ' ')
[ "$saved" = "other unnamed " ] || fail "Noname.save and Noname.save.1 hold $saved"

# The file changed after the journal was written.
printf 'second\r\n' >b.txt
typed_then_killed b.txt mine b.txt.tamo-recover
printf 'theirs\r\n' >b.txt
start_tamo b.txt
wait_window
xdotool windowfocus --sync "$win"
keys r F2
wait_bytes b.txt.recovered "minesecond\r\n" "after R and F2"
[ "$(cat b.txt)" = "$(printf 'theirs\r\n')" ] || fail "b.txt was written over"
kill -9 "$tamo_pid"
wait_tamo_exit

# Two editors on one file: the second offers nothing while the first runs.
printf 'third\r\n' >c.txt
start_tamo c.txt
first_pid=$tamo_pid
wait_window
click_first_cell
xdotool type --delay 20 one
wait_journal c.txt.tamo-recover one
start_tamo c.txt
wait_window
click_first_cell
keys z F2
wait_bytes c.txt "zthird\r\n" "typed and saved in the second editor"
kill -9 "$tamo_pid" "$first_pid"
wait_tamo_exit
tamo_pid=$first_pid
wait_tamo_exit
echo ok
