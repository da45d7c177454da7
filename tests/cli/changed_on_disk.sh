#!/bin/bash
# Another process rewrites the file while the headless editor has it open
# (in place, then by a rename): F2 asks O, N or Esc, and each answer gives
# its bytes; the auto-save leaves the changed file alone and says so; the
# focus coming back names the changed file. The script waits in `sleep`
# while the change happens; it says it is waiting with a screenshot.
set -u
tamo=$1
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; [ -s err ] && cat err; exit 1; }
printf 'ours\r\n' >t.txt
cat >script.txt <<'END'
key Ctrl+Home
type x
screenshot wait1.png
sleep 2500
key F2
screenshot question.png
key Esc
screenshot wait2.png
sleep 2500
key F2
key o
type y
screenshot wait3.png
sleep 2500
answer-save mine.txt
key F2
key n
clock 2024-01-01 00:20:00
tick
type z
screenshot wait4.png
sleep 2500
clock 2024-01-01 00:40:00
tick
screenshot auto-save.png
blur
screenshot wait5.png
sleep 2500
focus
screenshot focus.png
END
"$tamo" --headless --script script.txt -- t.txt >out 2>err &
pid=$!
# Waits for the editor to take the screenshot $1 (it then sleeps).
waiting() {
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the editor ended before $1"
        sleep 0.05
    done
    fail "no $1"
}
waiting wait1.png
printf 'theirs, in place\r\n' >t.txt
waiting wait2.png
[ "$(cat t.txt)" = "$(printf 'theirs, in place\r\n')" ] || fail "Esc: t.txt holds $(od -An -c t.txt)"
waiting wait3.png
[ "$(cat t.txt)" = "$(printf 'xours\r\n')" ] || fail "O: t.txt holds $(od -An -c t.txt)"
printf 'theirs, renamed\r\n' >t.new && mv t.new t.txt
waiting wait4.png
[ "$(cat mine.txt)" = "$(printf 'xyours\r\n')" ] || fail "N: mine.txt holds $(od -An -c mine.txt 2>&1)"
[ "$(cat t.txt)" = "$(printf 'theirs, renamed\r\n')" ] || fail "N: t.txt holds $(od -An -c t.txt)"
printf 'theirs again\r\n' >mine.txt
waiting wait5.png
[ "$(cat mine.txt)" = "$(printf 'theirs again\r\n')" ] || fail "the auto-save overwrote mine.txt: $(od -An -c mine.txt)"
printf 'theirs once more\r\n' >mine.txt
wait "$pid"
status=$?
pid=
[ "$status" = 0 ] || fail "status $status"
[ ! -s err ] || fail "standard error is not empty"
echo ok
