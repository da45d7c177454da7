#!/bin/bash
# The end-to-end runner itself: update mode records a new case, the case
# then passes, and changed results fail with the reason and the run kept.
set -u
tamo=$1 compare=$2
runner=$(dirname "$0")/../e2e/run_case.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

case_dir=$tmp/case
mkdir -p "$case_dir"
printf 'input\n' >"$case_dir/in.txt"
printf 'clipboard hello\nclipboard-dump clip.txt\nscreenshot shot.png\nkey alt+x\n' >"$case_dir/script.txt"
printf -- '--size\n320x200\n' >"$case_dir/args"

TAMO_UPDATE_GOLDEN=1 bash "$runner" "$tamo" "$compare" "$case_dir" "$tmp/out" >/dev/null || fail "update mode failed"
[ "$(ls "$case_dir/expected")" = "$(printf 'clip.txt\nshot.png')" ] || fail "recorded: $(ls "$case_dir/expected")"
[ "$(cat "$case_dir/expected-status")" = 3 ] || fail "status not recorded"
grep -q 'Alt-X' "$case_dir/expected-stderr" || fail "standard error not recorded"
bash "$runner" "$tamo" "$compare" "$case_dir" "$tmp/out" >/dev/null || fail "the recorded case does not pass"

# Updating a recorded case adds a new screenshot and leaves an unchanged
# picture's bytes alone.
printf '\x89PNG same pixels, other bytes' >"$tmp/stale"
sed -i 's/^screenshot shot.png$/screenshot shot.png\nscreenshot shot2.png/' "$case_dir/script.txt"
TAMO_UPDATE_GOLDEN=1 bash "$runner" "$tamo" "$compare" "$case_dir" "$tmp/out" >/dev/null || fail "update mode failed"
[ -f "$case_dir/expected/shot2.png" ] || fail "a new screenshot was not recorded"
cp "$case_dir/expected/shot.png" "$tmp/shot-before.png"
TAMO_UPDATE_GOLDEN=1 bash "$runner" "$tamo" "$compare" "$case_dir" "$tmp/out" >/dev/null || fail "update mode failed"
cmp -s "$case_dir/expected/shot.png" "$tmp/shot-before.png" || fail "an unchanged picture was rewritten"
# An expected file follows the run where the run leaves its input as it was.
printf 'same' >"$case_dir/kept.txt"
printf 'stale' >"$case_dir/expected/kept.txt"
TAMO_UPDATE_GOLDEN=1 bash "$runner" "$tamo" "$compare" "$case_dir" "$tmp/out" >/dev/null || fail "update mode failed"
[ "$(cat "$case_dir/expected/kept.txt")" = same ] || fail "an expected copy of an unchanged input was not updated"
rm "$case_dir/kept.txt" "$case_dir/expected/kept.txt"

printf 'other\n' >"$case_dir/expected/clip.txt"
report=$(bash "$runner" "$tamo" "$compare" "$case_dir" "$tmp/out") && fail "a changed file passed"
[[ "$report" == *"clip.txt differs"* && "$report" == *"kept in $tmp/out"* ]] || fail "report: $report"
[ "$(cat "$tmp/out/work/clip.txt")" = hello ] || fail "the actual file is not kept"

printf -- '--size\n321x200\n' >"$case_dir/args"
report=$(bash "$runner" "$tamo" "$compare" "$case_dir" "$tmp/out") && fail "a changed picture passed"
[[ "$report" == *"shot.png: size differs: actual 321x200, expected 320x200"* ]] || fail "report: $report"

echo 2 >"$case_dir/expected-status"
report=$(bash "$runner" "$tamo" "$compare" "$case_dir" "$tmp/out") && fail "a wrong status passed"
[[ "$report" == *"exit status 3, expected 2"* ]] || fail "report: $report"
echo ok
