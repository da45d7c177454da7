#!/bin/bash
# The settings remember where a file was left: a.txt left on line 300 opens
# there again from the command line and from the Recent pop-up; a recent
# file that has gone says "File not found" and leaves the list; the last
# find pattern is kept. The headless runs read and write settings only in
# the folder --settings names.
set -u
tamo=$1
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
for i in $(seq 1 400); do echo "line $i"; done >a.txt
run() { "$tamo" --headless --settings cfg --script "$@" || fail "the run of $1 ended with $?"; }

printf 'key Alt+F8\ntype 300\nkey Enter\n' >to-300.txt
run to-300.txt a.txt
grep -q "^recent = 300 0 0 $dir/a.txt\$" cfg/settings.txt || fail "no place kept: $(cat cfg/settings.txt)"

printf 'type x\nkey F2\n' >type-x.txt
run type-x.txt a.txt
[ "$(sed -n 300p a.txt)" = "xline 300" ] || fail "the command line's a.txt did not open on line 300"

# The command menu's File / Recent (its tenth item), its first file.
down9=$(printf 'key Down\\n%.0s' $(seq 9))
printf 'click 30 8\nkey Enter\n'"$down9"'key Enter\nkey Enter\ntype y\nkey F2\n' >recent.txt
run recent.txt
[ "$(sed -n 300p a.txt)" = "xyline 300" ] || fail "Recent's a.txt did not open on line 300"

# Without --settings a headless run keeps nothing.
cp cfg/settings.txt kept.txt
"$tamo" --headless --script to-300.txt a.txt || fail "the run without settings ended with $?"
cmp -s cfg/settings.txt kept.txt || fail "a run without --settings wrote the settings"

# The last pattern is found again by F5 in the next run.
printf 'key Ctrl+f\ntype line 350\nkey Enter\n' >find.txt
run find.txt a.txt
grep -q '^find = "line 350"$' cfg/settings.txt || fail "the pattern was not kept: $(cat cfg/settings.txt)"
printf 'key Ctrl+Home\nkey F5\ntype q\nkey F2\n' >find-next.txt
run find-next.txt a.txt
[[ "$(sed -n 350p a.txt)" == *q* ]] || fail "F5 found no kept pattern: $(grep -n q a.txt)"

rm a.txt
printf 'click 30 8\nkey Enter\n'"$down9"'key Enter\nkey Enter\nscreenshot gone.png\n' >gone.txt
run gone.txt
grep -q "a.txt" cfg/settings.txt && fail "the gone file stayed in the list"
ls "$dir/cfg" | grep -v -x settings.txt && fail "more than the settings in their folder"
echo ok
